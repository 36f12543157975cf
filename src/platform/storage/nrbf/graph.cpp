#include "platform/storage/nrbf/graph.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "platform/storage/nrbf/byte_reader.h"

namespace Marrowvale::Nrbf {
namespace {

constexpr int kMaxNesting = 32;

// A record can stand for far more than its own bytes: a run of nulls for millions of values, a short
// declaration for a class of countless members, a reference for an object read before. So what a stream makes
// the reader hold, the graph and all that is made of it, is paid from a budget in bytes, which grows with the
// stream up to what no real save comes near: a colony of 400 colonists and 2,000 nodes is a file of 1 MB,
// whose graph and game take 2.8 MB; a save of nothing but 50,000 removed objects takes 5 times its size.
constexpr std::size_t kLeastHeld = std::size_t{64} << 10;
constexpr std::size_t kMostHeld = std::size_t{256} << 20;
/// No class of a save has more than a few dozen members.
constexpr std::uint32_t kMostMembers = 1024;
/// What a tree node of the standard library takes, give or take.
constexpr std::size_t kTreeNodeBytes = 48;

// Each look at an object is paid from an allowance too, since what is read from it is made anew each time.
// That same colony uses about 1.2 of it for each byte of its file.
constexpr std::size_t kAllowancePerByte = 16;
constexpr std::size_t kLeastAllowance = std::size_t{64} << 10;
constexpr std::size_t kMostAllowance = std::size_t{256} << 20;
/// What a look at one value costs, where a character of a string costs 1.
constexpr std::size_t kValueCost = 16;

// Sizes are compared by division, which cannot wrap where `size_t` is narrow.

std::size_t Budget(std::size_t bytes, std::size_t per_byte, std::size_t least, std::size_t most) {
    if (bytes > most / per_byte) return most;
    return std::max(bytes * per_byte, least);
}

/// Takes `count` times `each` bytes from what is `left`, if there are so many.
bool Pay(std::size_t& left, std::size_t count, std::size_t each) {
    if (count > left / each) return false;
    left -= count * each;
    return true;
}

bool RepeatsAName(std::vector<std::string_view> names) {
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) != names.end();
}

}  // namespace

class Graph::Parser {
public:
    explicit Parser(Graph& graph) : graph(graph), reader(graph.bytes) {
        // The budget is that of the whole stream, so that its start alone is read as the whole would be.
        graph.room = Budget(graph.stream_size, kHeldPerByte, kLeastHeld, kMostHeld);
    }

    void Parse() {
        if (graph.stream_size > std::numeric_limits<std::int32_t>::max()) Fail("too many bytes");
        if (Read<RecordType>() != RecordType::StreamHeader) Fail("not an object graph");
        const auto root_id = Read<std::uint32_t>();
        Read<std::int32_t>();  // the id of the headers of a remote call
        if (Read<std::int32_t>() != kMajorVersion || Read<std::int32_t>() != kMinorVersion) {
            Fail("an unknown format version");
        }
        bool cut = false;
        try {
            for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) {
                if (type != RecordType::ObjectNull) ReadObject(type, 0);
            }
        } catch (const Truncated&) {
            if (graph.whole) throw;
            // What was read whole stands; a record that the end cut short is as though it were not there.
            cut = true;
        }
        if (root_id != 0 || !graph.objects.empty() || cut)
            graph.root = {Value::Kind::Unresolved, {}, root_id};
        ResolveReferences();

        // The room to spare in the lists, and all that only the parser needs, is given back for the game.
        Shrink(graph.values);
        Shrink(graph.objects);
        Shrink(graph.classes);
        graph.room += own + ids.capacity() * sizeof(ids.front());
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const { throw Error(reader.At(problem)); }

    /// Pays for what is about to be held.
    void Charge(std::size_t count, std::size_t each) {
        if (!Pay(graph.room, count, each)) Fail("more values than the data can hold");
    }

    /// Makes room for `more` elements, and pays for it: for all of the new capacity while the elements move
    /// across, and for the growth once the old capacity is given back.
    template <class Element>
    void Grow(std::vector<Element>& list, std::size_t more) {
        const std::size_t capacity = list.capacity();
        if (more <= capacity - list.size()) return;
        const std::size_t most = graph.room / sizeof(Element);
        if (more > most || list.size() > most - more) Fail("more values than the data can hold");
        // Doubling keeps the moves few. Near the end of the budget, only what is needed is taken.
        const std::size_t wanted = std::clamp(capacity * 2, list.size() + more, most);
        list.reserve(wanted);
        graph.room -= (wanted - capacity) * sizeof(Element);
    }

    /// Gives back the room to spare, unless the budget cannot hold the copy that this takes.
    template <class Element>
    void Shrink(std::vector<Element>& list) {
        const std::size_t spare = list.capacity() - list.size();
        if (spare == 0 || list.size() > graph.room / sizeof(Element)) return;
        list.shrink_to_fit();
        graph.room += spare * sizeof(Element);
    }

    std::string_view Take(std::uint64_t count) { return reader.Take(count); }
    template <class Number>
    Number Read() {
        return reader.template Read<Number>();
    }
    std::string_view ReadText() { return reader.ReadText(); }

    PrimitiveType ReadPrimitiveType() {
        const auto type = Read<PrimitiveType>();
        if (SizeOf(type) == 0) Fail("an unsupported primitive type");
        return type;
    }

    Value ReadPrimitive(PrimitiveType type) {
        Value value{Value::Kind::Primitive, type};
        const std::string_view stored = Take(SizeOf(type));
        std::memcpy(&value.bits, stored.data(), stored.size());
        return value;
    }

    void ReadLibraryId() {
        if (!libraries.contains(Read<std::int32_t>())) Fail("an undeclared library");
    }

    /// Gives the primitive type that values of this declared type are stored as, if any.
    PrimitiveType ReadTypeDetails(BinaryType kind) {
        if (kind > BinaryType::PrimitiveArray) Fail("an unknown member type");
        if (kind == BinaryType::Primitive) return ReadPrimitiveType();
        if (kind == BinaryType::PrimitiveArray) ReadPrimitiveType();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class) ReadText();
        if (kind == BinaryType::Class) ReadLibraryId();
        return PrimitiveType::None;
    }

    /// Libraries may be declared ahead of any record.
    RecordType NextRecord() {
        auto type = Read<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = Read<RecordType>()) {
            Charge(1, kTreeNodeBytes);
            own += kTreeNodeBytes;
            libraries.insert(Read<std::int32_t>());
            ReadText();
        }
        return type;
    }

    std::uint32_t ReadClass(std::uint32_t id, bool has_library) {
        const std::string_view start = reader.Rest();
        StreamClass type{PlainName(ReadText())};
        const auto count = Read<std::uint32_t>();
        if (count > kMostMembers) Fail("a class of more members than any save has");
        Charge(1, type.name.size() + kTreeNodeBytes);
        own += kTreeNodeBytes;
        Charge(count, sizeof(std::string_view) + sizeof(PrimitiveType));
        type.member_names.reserve(count);
        type.member_primitives.reserve(count);
        for (auto left = count; left > 0; --left) type.member_names.push_back(ReadText());
        for (const char kind : Take(type.member_names.size())) {
            type.member_primitives.push_back(ReadTypeDetails(static_cast<BinaryType>(kind)));
        }
        if (has_library) ReadLibraryId();
        type.declaration = start.substr(0, start.size() - reader.Rest().size());
        type.repeats_a_name = RepeatsAName(type.member_names);
        const auto index = static_cast<std::uint32_t>(graph.classes.size());
        Grow(graph.classes, 1);
        graph.classes.push_back(std::move(type));
        class_indices[id] = index;
        return index;
    }

    std::uint32_t ReadKnownClass() {
        const auto known = class_indices.find(Read<std::uint32_t>());
        if (known == class_indices.end()) Fail("an undeclared class");
        return known->second;
    }

    Value ReadObject(RecordType type, int depth) {
        if (depth > kMaxNesting) Fail("objects nested too deeply");
        const auto id = Read<std::uint32_t>();
        const Object object = ReadContent(type, id, depth);
        const auto index = static_cast<std::uint32_t>(graph.objects.size());
        Grow(graph.objects, 1);
        Grow(ids, 1);
        graph.objects.push_back(object);
        ids.emplace_back(id, index);
        return {Value::Kind::Object, {}, index};
    }

    Object ReadContent(RecordType type, std::uint32_t id, int depth) {
        using enum RecordType;
        switch (type) {
            case ClassWithId: return ReadInstance(ReadKnownClass(), depth);
            case ClassWithMembersAndTypes: return ReadInstance(ReadClass(id, true), depth);
            case SystemClassWithMembersAndTypes: return ReadInstance(ReadClass(id, false), depth);
            case ObjectString: return ReadString();
            case BinaryArray:
            case ArraySinglePrimitive:
            case ArraySingleObject:
            case ArraySingleString: return ReadArray(type, depth);
            default: Fail(fmt::format("an unexpected record of type {}", static_cast<int>(type)));
        }
    }

    Object ReadString() {
        const std::string_view text = ReadText();
        return {Object::Kind::String, 0, static_cast<std::uint32_t>(text.data() - graph.bytes.data()),
                static_cast<std::uint32_t>(text.size())};
    }

    Object ReadInstance(std::uint32_t class_index, int depth) {
        const auto count = static_cast<std::uint32_t>(graph.classes[class_index].member_names.size());
        const Object object{Object::Kind::Instance, class_index, Reserve(count), count};
        // The class is looked up anew for each member: a nested object may grow the list.
        ReadValues(object, depth,
                   [&](std::uint32_t index) { return graph.classes[class_index].member_primitives[index]; });
        return object;
    }

    Object ReadArray(RecordType type, int depth) {
        const bool general = type == RecordType::BinaryArray;
        if (general && (Read<std::uint8_t>() != kSingleArray || Read<std::int32_t>() != 1)) {
            Fail("an unsupported kind of array");
        }
        const auto count = Read<std::uint32_t>();
        PrimitiveType element = PrimitiveType::None;
        if (general) element = ReadTypeDetails(Read<BinaryType>());
        if (type == RecordType::ArraySinglePrimitive) element = ReadPrimitiveType();

        const Object object{Object::Kind::Array, 0, Reserve(count), count};
        ReadValues(object, depth, [=](std::uint32_t) { return element; });
        return object;
    }

    /// A run of nulls pays for every value that it stands for.
    std::uint32_t Reserve(std::uint32_t count) {
        const std::size_t first = graph.values.size();
        Grow(graph.values, count);
        graph.values.resize(first + count);
        return static_cast<std::uint32_t>(first);
    }

    template <class PrimitiveAt>
    void ReadValues(const Object& owner, int depth, PrimitiveAt primitive_at) {
        for (std::uint32_t index = 0; index < owner.count;) {
            Value value;
            std::uint32_t run = 1;
            if (const PrimitiveType primitive = primitive_at(index); primitive != PrimitiveType::None) {
                value = ReadPrimitive(primitive);
            } else {
                switch (const RecordType type = NextRecord()) {
                    case RecordType::ObjectNull: break;
                    case RecordType::ObjectNullMultiple256: run = Read<std::uint8_t>(); break;
                    case RecordType::ObjectNullMultiple: run = Read<std::uint32_t>(); break;
                    case RecordType::MemberPrimitiveTyped: value = ReadPrimitive(ReadPrimitiveType()); break;
                    case RecordType::MemberReference:
                        value = {Value::Kind::Unresolved, {}, Read<std::uint32_t>()};
                        break;
                    default: value = ReadObject(type, depth + 1);
                }
            }
            if (run == 0 || run > owner.count - index) Fail("a run of nulls that does not fit");
            graph.values[owner.first + index] = value;
            index += run;
        }
    }

    void ResolveReferences() {
        // Sorted rather than hashed, so that no choice of ids is slow. A merge is quickest on the nearly
        // sorted ids that writers give, but takes a list of half their size beside them.
        if (ids.size() / 2 < graph.room / sizeof(ids.front())) {
            std::stable_sort(ids.begin(), ids.end());
        } else {
            std::sort(ids.begin(), ids.end());
        }
        const auto same_id = [](const auto& a, const auto& b) { return a.first == b.first; };
        if (std::adjacent_find(ids.begin(), ids.end(), same_id) != ids.end()) Fail("two objects of one id");
        Resolve(graph.root);
        for (Value& value : graph.values) Resolve(value);
    }

    /// Of the start of a stream, a reference to what lies beyond stays unresolved.
    void Resolve(Value& value) const {
        if (value.kind != Value::Kind::Unresolved) return;
        const auto id = static_cast<std::uint32_t>(value.bits);
        const auto found = std::lower_bound(ids.begin(), ids.end(), std::pair(id, std::uint32_t{0}));
        if (found != ids.end() && found->first == id) {
            value = {Value::Kind::Object, {}, found->second};
        } else if (graph.whole) {
            Fail("a reference to a missing object");
        }
    }

    Graph& graph;
    ByteReader reader;
    std::set<std::int32_t> libraries;
    std::map<std::uint32_t, std::uint32_t> class_indices;      // by the id of the declaring object
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ids;  // each object's id and index
    std::size_t own = 0;                                       // what the two trees were charged
};

std::uint64_t Value::Bits(PrimitiveType expected) const {
    if (kind != Kind::Primitive || primitive != expected) throw Error("a value of the wrong type");
    return bits;
}

const Value* Instance::Find(std::string_view name) {
    const auto& names = type.member_names;
    // Where two members share a name, the one just after the last found may be the second of them.
    if (type.repeats_a_name || next >= names.size() || names[next] != name) {
        next = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    }
    return next < names.size() ? &values[next++] : nullptr;
}

const Value& Instance::Require(std::string_view name) {
    if (const Value* value = Find(name)) return *value;
    throw Error(fmt::format("{} lacks its member {}", type.name, name));
}

Graph::Graph(std::string_view bytes, std::size_t stream_size, bool whole)
    : bytes(bytes),
      stream_size(std::max(stream_size, bytes.size())),
      whole(whole),
      allowance(Budget(this->stream_size, kAllowancePerByte, kLeastAllowance, kMostAllowance)) {
    Parser(*this).Parse();
}

std::string_view Graph::AsString(const Value& value) {
    const Object& object = Open(value, Object::Kind::String, "a string");
    return bytes.substr(object.first, object.count);
}

std::span<const Value> Graph::AsArray(const Value& value, std::size_t most) {
    const Object& object = Open(value, Object::Kind::Array, "an array", most);
    return std::span(values).subspan(object.first, std::min<std::size_t>(object.count, most));
}

Instance Graph::AsInstance(const Value& value, std::string_view plain_name) {
    const Object& object = Open(value, Object::Kind::Instance, plain_name);
    const StreamClass& type = classes[object.class_index];
    if (type.name != plain_name) {
        throw Error(fmt::format("expected {}, found {}", plain_name, Printable(type.name)));
    }
    return {type, std::span(values).subspan(object.first, object.count)};
}

const Graph::Object& Graph::Open(const Value& value, Object::Kind kind, std::string_view expected,
                                 std::size_t most) {
    if (value.kind == Value::Kind::Unresolved)
        throw Truncated(fmt::format("{} lies beyond the start", expected));
    if (value.kind != Value::Kind::Object || objects[value.bits].kind != kind) {
        throw Error(fmt::format("expected {}", expected));
    }
    const Object& object = objects[value.bits];
    const std::size_t cost = kind == Object::Kind::String ? 1 : kValueCost;
    if (!Pay(allowance, std::min<std::size_t>(object.count, most), cost)) {
        throw Error("shared objects unfold far beyond the size of the data");
    }
    return object;
}

void Graph::Hold(std::size_t count, std::size_t each) {
    if (!Pay(room, count, each)) throw Error("a game far larger than the data that holds it");
}

void Graph::HoldGrowing(std::size_t size, std::size_t each) {
    if (size != 0 && !std::has_single_bit(size)) return;  // it has room
    const std::size_t capacity = std::max<std::size_t>(size * 2, 1);
    if (capacity > room / each) throw Error("a game far larger than the data that holds it");
    room -= (capacity - size) * each;
}

std::string Printable(std::string_view text) {
    constexpr std::size_t kLongest = 200;
    std::string shown(text.substr(0, kLongest));
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    return shown;
}

}  // namespace Marrowvale::Nrbf
