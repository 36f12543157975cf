/*
 * Turns a graph of objects into a stream of records: header, library, root, then everything
 * deferred, and the end mark. An object gets its id when it is first referred to, so a reference
 * may come before the object, which the queue later writes under that same id. Measuring runs the
 * very same steps and differs only in what `Put` does with each piece, so a body must not behave
 * differently in the two runs.
 */
#include "platform/storage/nrbf/writer.h"

namespace Marrowvale::Nrbf {
namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNoHeaders = -1;

// Longer strings are written out each time, so that no graph of ours unfolds beyond what `Graph` allows.
constexpr std::size_t kLongestSharedString = 64;

}  // namespace

std::string Writer::Write(std::string_view library, const void* root, Body body) {
    Writer writer(false);
    writer.Run(library, root, body);
    return std::move(writer.bytes);
}

std::size_t Writer::Measure(std::string_view library, const void* root, Body body) {
    Writer writer(true);
    writer.Run(library, root, body);
    return writer.measured;
}

void Writer::Run(std::string_view library, const void* root, Body body) {
    Record(RecordType::StreamHeader, kRootId);
    for (const std::int32_t field : {kNoHeaders, kMajorVersion, kMinorVersion}) Primitive(field);
    Record(RecordType::BinaryLibrary, kLibraryId);
    Text(library);
    // The root and the library hold 1 and 2, so the next id given out is 3. This must stand before
    // the body runs, or its first string would be given the root's id.
    last_id = kLibraryId;

    body(*this, kRootId, root);
    // A body may defer further objects while this runs. They join at the back, and the loop ends
    // once the queue has run dry.
    for (; !pending.empty(); pending.pop_front()) {
        const Pending next = pending.front();
        next.body(*this, next.id, next.object);
    }
    Primitive(RecordType::MessageEnd);
}

void Writer::BeginObject(std::int32_t id, const Layout& layout) {
    // Layouts are told apart by address, not by content. The first object of a layout carries the
    // full declaration and later ones only point to it: if objects 3 and 7 share a layout, 7 is
    // written as its own id followed by 3.
    const auto [declaration, first] = declared_by.try_emplace(&layout, id);
    if (!first) {
        Record(RecordType::ClassWithId, id);
        Primitive(declaration->second);
        return;
    }
    const bool ours = layout.type.kind == BinaryType::Class;
    Record(ours ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
    Text(layout.type.name);
    Primitive(static_cast<std::int32_t>(layout.members.size()));
    // Names, kinds and details are three separate runs, matched by position, so all three must
    // walk the members in the same order.
    for (const Layout::Member& member : layout.members) Text(member.name);
    for (const Layout::Member& member : layout.members) Primitive(member.type.kind);
    for (const Layout::Member& member : layout.members) TypeDetails(member.type);
    if (ours) Primitive(kLibraryId);
}

void Writer::BeginArray(std::int32_t id, const Type& element, std::size_t length) {
    if (element.kind == BinaryType::String) {
        Record(RecordType::ArraySingleString, id);
        Primitive(static_cast<std::int32_t>(length));
        return;
    }
    constexpr std::int32_t kRank = 1;
    Record(RecordType::BinaryArray, id);
    Primitive(kSingleArray);
    Primitive(kRank);
    Primitive(static_cast<std::int32_t>(length));
    Primitive(element.kind);
    TypeDetails(element);
}

void Writer::String(std::string_view text) {
    if (text.size() <= kLongestSharedString) {
        // The id is noted before it is taken, so nothing may give out another between here and
        // `++last_id`. With `last_id` at 5, a new short text is noted and written as 6, and its
        // next use becomes a reference to 6.
        const auto [known, first] = string_ids.try_emplace(text, last_id + 1);
        if (!first) return Record(RecordType::MemberReference, known->second);
    }
    Record(RecordType::ObjectString, ++last_id);
    Text(text);
}

// Earlier calls are not searched for the same object: deferring it twice writes it twice, under
// two ids.
void Writer::Defer(const void* object, Body body) {
    pending.push_back({++last_id, object, body});
    Record(RecordType::MemberReference, last_id);
}

void Writer::Shared(const Layout& layout) {
    // Notes the id that `Defer` is about to take.
    const auto [known, first] = shared_ids.try_emplace(layout.type.name, last_id + 1);
    if (!first) return Record(RecordType::MemberReference, known->second);
    Defer(&layout, [](Writer& writer, std::int32_t id, const void* object) {
        writer.BeginObject(id, *static_cast<const Layout*>(object));
    });
}

void Writer::Record(RecordType type, std::int32_t id) {
    Primitive(type);
    Primitive(id);
}

// The length goes first, lowest bits first, with a flag on each byte that has another after it. At
// the format's 7 bits a byte, 300 becomes 172 and 2.
void Writer::Text(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= kMoreLength; length >>= kLengthBits) {
        Primitive(static_cast<std::uint8_t>(length | kMoreLength));
    }
    Primitive(static_cast<std::uint8_t>(length));
    Put(text);
}

void Writer::TypeDetails(const Type& type) {
    if (type.kind == BinaryType::Primitive) Primitive(type.primitive);
    if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class) Text(type.name);
    if (type.kind == BinaryType::Class) Primitive(kLibraryId);
}

}  // namespace Marrowvale::Nrbf
