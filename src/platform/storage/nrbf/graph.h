#pragma once

#include <limits>
#include <span>

#include "platform/storage/nrbf/format.h"

namespace Marrowvale::Nrbf {

/// What one member or array element holds.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Object, Unresolved };

    bool IsNull() const { return kind == Kind::Null; }
    /// The low bytes hold the number. Throws `Error` for a value of any other type.
    std::uint64_t Bits(PrimitiveType expected) const;

    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    std::uint64_t bits = 0;  // a primitive itself, an object's index, or an id while it is unresolved
};

/// A class as the stream declared it.
struct StreamClass {
    std::string name;  // see `PlainName`
    std::vector<std::string_view> member_names;
    std::vector<PrimitiveType> member_primitives;  // `None` for a member that is a record of its own
    std::string_view declaration;                  // all of its bytes, from the name on
    bool repeats_a_name = false;                   // whether two of its members share a name
};

/// The members of one object.
class Instance {
public:
    Instance(const StreamClass& type, std::span<const Value> values) : type(type), values(values) {}

    /// Null when the stream has no such member. Of two members of one name, always the first, whatever was
    /// asked before. Quickest when asked in the stream's order.
    const Value* Find(std::string_view name);
    /// Throws `Error` instead.
    const Value& Require(std::string_view name);

private:
    const StreamClass& type;
    std::span<const Value> values;
    std::size_t next = 0;
};

/// A parsed stream. The bytes are not trusted: time and memory stay within a small multiple of their number,
/// and within what a real save needs, and whatever is malformed, cut short, beyond those bounds or not of the
/// type asked for throws `Error`.
///
/// Many references to one object could unfold a small stream into a huge result, so each look at an object
/// is paid from an allowance, and what is made of the graph pays for its memory with `Hold`, from the same
/// budget as the graph itself.
///
/// A graph can also be read from the start of a stream alone, by the same rules and within the same bounds
/// as the whole, so that it gives the same values as far as the start goes: what lies beyond it throws
/// `Truncated` once it is asked for.
class Graph {
public:
    static constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
    /// What a stream may make the reader hold, for each of its bytes, in all. Beyond some size there is less.
    static constexpr std::size_t kHeldPerByte = 8;

    /// The whole stream. `bytes` must outlive the graph.
    explicit Graph(std::string_view bytes) : Graph(bytes, bytes.size(), true) {}
    /// The start of a stream of `stream_size` bytes, or all of it: a stream that ends too soon is read as far
    /// as it goes.
    static Graph Start(std::string_view bytes, std::size_t stream_size) {
        return {bytes, stream_size, false};
    }

    const Value& Root() const { return root; }
    const std::vector<StreamClass>& Classes() const { return classes; }

    std::string_view AsString(const Value& value);
    /// Only the first `most` elements, which are all that is paid for.
    std::span<const Value> AsArray(const Value& value, std::size_t most = kAll);
    Instance AsInstance(const Value& value, std::string_view plain_name);

    /// Pays for `count` things of `each` bytes that what is read from the graph is about to hold.
    void Hold(std::size_t count, std::size_t each);
    /// Pays for one more element of `each` bytes in a list that holds `size`, and doubles when it is full,
    /// as the lists of the standard library do here. While it moves, both lists are held.
    void HoldGrowing(std::size_t size, std::size_t each);

private:
    class Parser;

    Graph(std::string_view bytes, std::size_t stream_size, bool whole);

    struct Object {
        enum class Kind : std::uint8_t { String, Array, Instance };

        Kind kind;
        std::uint32_t class_index;
        std::uint32_t first;  // within `bytes` for a string, else within `values`
        std::uint32_t count;
    };

    const Object& Open(const Value& value, Object::Kind kind, std::string_view expected,
                       std::size_t most = kAll);

    std::string_view bytes;
    std::vector<StreamClass> classes;
    std::vector<Object> objects;
    std::vector<Value> values;
    Value root;
    std::size_t stream_size;  // of which `bytes` may be only the start
    bool whole;               // whether a stream that ends too soon is refused
    std::size_t room = 0;     // what is left of the budget, in bytes
    std::size_t allowance;
};

/// A piece of a stream made fit for a line of the log.
std::string Printable(std::string_view text);

}  // namespace Marrowvale::Nrbf
