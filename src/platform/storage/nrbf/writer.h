#pragma once

#include <deque>
#include <unordered_map>

#include "platform/storage/nrbf/format.h"

namespace Marrowvale::Nrbf {

/// Writes the records of one graph, breadth first. After beginning an object or an array, the caller
/// writes each of its values in order. Layouts, strings and deferred objects must outlive `Write`.
class Writer {
public:
    /// Writes `object` under `id`.
    using Body = void (*)(Writer&, std::int32_t id, const void* object);

    /// `library` is that of every class that is not the system's.
    static std::string Write(std::string_view library, const void* root, Body body);
    /// How many bytes `Write` gives, found without holding them.
    static std::size_t Measure(std::string_view library, const void* root, Body body);

    void BeginObject(std::int32_t id, const Layout& layout);
    /// An object that lies within its owner: a structure or a member of an enumeration.
    void BeginInlineObject(const Layout& layout) { BeginObject(-++last_id, layout); }
    void BeginArray(std::int32_t id, const Type& element, std::size_t length);

    template <class Number>
    void Primitive(Number value) {
        Put({reinterpret_cast<const char*>(&value), sizeof value});
    }
    void String(std::string_view text);
    void Null() { Primitive(RecordType::ObjectNull); }
    /// A reference now, and the object itself when its turn comes.
    void Defer(const void* object, Body body);
    /// A reference to the one instance of a class without members.
    void Shared(const Layout& layout);

private:
    struct Pending {
        std::int32_t id;
        const void* object;
        Body body;
    };

    explicit Writer(bool measuring) : measuring(measuring) {}

    void Run(std::string_view library, const void* root, Body body);
    void Put(std::string_view piece) { measuring ? void(measured += piece.size()) : void(bytes += piece); }
    void Record(RecordType type, std::int32_t id);
    void Text(std::string_view text);
    void TypeDetails(const Type& type);

    const bool measuring;
    std::size_t measured = 0;  // the bytes that would have been written, while measuring
    std::string bytes;
    std::int32_t last_id = 0;
    std::deque<Pending> pending;
    std::unordered_map<const Layout*, std::int32_t> declared_by;
    std::unordered_map<std::string_view, std::int32_t> shared_ids;  // by class name
    std::unordered_map<std::string_view, std::int32_t> string_ids;
};

}  // namespace Marrowvale::Nrbf
