#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <set>

#include "platform/base/text.h"
#include "platform/storage/date_time.h"
#include "platform/storage/nrbf/graph.h"
#include "platform/storage/nrbf/writer.h"

namespace Marrowvale::Nrbf {

/// Specialise this to store a class. The one list of members serves both writing and reading.
///
///     template <>
///     struct Schema<Point> {
///         static constexpr std::string_view kLibrary = "Shapes";
///         static constexpr std::string_view kName = "Shapes.Point";
///         static constexpr bool kInline = true;  // optional: a structure, which lies within its owner
///         static void Members(auto member) {
///             member("x", &Point::x);
///             member("y", &Point::y);
///         }
///     };
///
/// An enumeration needs only the two names. A member that a stream lacks keeps its value, and one that the
/// class lacks is passed over.
template <class T>
struct Schema;

/// The plain names of the classes that a stream may declare.
using ClassNames = std::set<std::string>;

/// How values of one C++ type are stored. Each has
///
///     GetType()                  how a member of this type is declared
///     Allow(names)               adds every class that its values bring along
///     Write(writer, value)
///     Read(graph, stored, value) which pays `graph.Hold` for what the value takes beyond its own size
template <class T>
struct Codec;

/// What the allocator takes beside each block, give or take.
inline constexpr std::size_t kAllocationBytes = 16;

/// What a string of this length holds on the heap: nothing when it is short enough to lie within.
inline void HoldString(Graph& graph, std::size_t length) {
    static const std::size_t in_place = std::string().capacity();
    if (length > in_place) graph.Hold(1, length + 1 + kAllocationBytes);
}

template <class T, PrimitiveType Primitive>
struct PrimitiveCodec {
    static Type Named(const char* name) { return {BinaryType::Primitive, name, kSystemLibrary, Primitive}; }
    static void Allow(ClassNames&) {}
    static void Write(Writer& writer, T value) { writer.Primitive(value); }
};

template <>
struct Codec<bool> : PrimitiveCodec<bool, PrimitiveType::Boolean> {
    static Type GetType() { return Named("System.Boolean"); }
    static void Read(Graph&, const Value& stored, bool& value) {
        value = stored.Bits(PrimitiveType::Boolean) != 0;
    }
};

template <>
struct Codec<int> : PrimitiveCodec<int, PrimitiveType::Int32> {
    static Type GetType() { return Named("System.Int32"); }
    static void Read(Graph&, const Value& stored, int& value) {
        value = static_cast<int>(stored.Bits(PrimitiveType::Int32));
    }
};

/// What is not finite reads as 0.
template <>
struct Codec<float> : PrimitiveCodec<float, PrimitiveType::Single> {
    static Type GetType() { return Named("System.Single"); }
    static void Read(Graph&, const Value& stored, float& value) {
        value = std::bit_cast<float>(static_cast<std::uint32_t>(stored.Bits(PrimitiveType::Single)));
        if (!std::isfinite(value)) value = 0;
    }
};

/// What is no date reads as the earliest.
template <>
struct Codec<DateTime> : PrimitiveCodec<DateTime, PrimitiveType::DateTime> {
    static Type GetType() { return Named("System.DateTime"); }
    static void Read(Graph&, const Value& stored, DateTime& value) {
        constexpr std::uint64_t kTickBits = ~std::uint64_t{0} >> 2;  // the top two tell the time zone
        value.ticks = static_cast<std::int64_t>(stored.Bits(PrimitiveType::DateTime) & kTickBits);
        if (value.ticks > DateTime::kMaxTicks) value = {};
    }
};

/// A string of which no more is read than its first `kMost` characters, cut where a character ends: a stream
/// may hold a text of any length, and nothing that shows, logs or compares what is read need fear it. Null
/// reads as empty.
template <std::size_t kMost>
struct TextCodec {
    static Type GetType() { return {BinaryType::String, "System.String"}; }
    static void Allow(ClassNames&) {}
    static void Write(Writer& writer, const std::string& value) { writer.String(value); }
    static void Read(Graph& graph, const Value& stored, std::string& value) {
        const std::string_view text =
            stored.IsNull() ? std::string_view() : FirstCharacters(graph.AsString(stored), kMost);
        HoldString(graph, text.size());
        value = text;
    }
};

/// How much of a text is read where its member names no bound of its own.
inline constexpr std::size_t kLongestText = 4096;

template <>
struct Codec<std::string> : TextCodec<kLongestText> {};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static constexpr std::string_view kNumber = "value__";

    static Type GetType() { return {BinaryType::Class, std::string(Schema<T>::kName), Schema<T>::kLibrary}; }
    static void Allow(ClassNames& names) { names.emplace(Schema<T>::kName); }
    static void Write(Writer& writer, T value) {
        static const Layout layout{GetType(), {{kNumber, Codec<int>::GetType()}}};
        writer.BeginInlineObject(layout);
        writer.Primitive(static_cast<int>(value));
    }
    static void Read(Graph& graph, const Value& stored, T& value) {
        int number = 0;
        Codec<int>::Read(graph, graph.AsInstance(stored, Schema<T>::kName).Require(kNumber), number);
        value = static_cast<T>(number);
    }
};

/// A class that has a `Schema`. Null leaves the value as it is.
template <class T>
struct Codec {
    static Type GetType() { return {BinaryType::Class, std::string(Schema<T>::kName), Schema<T>::kLibrary}; }

    static void Allow(ClassNames& names) {
        names.emplace(Schema<T>::kName);
        ForEachMember(
            [&]<class MemberCodec>(std::string_view, auto, MemberCodec) { MemberCodec::Allow(names); });
    }

    static void Write(Writer& writer, const T& value) {
        if constexpr (requires { Schema<T>::kInline; }) {
            writer.BeginInlineObject(GetLayout());
            WriteMembers(writer, value);
        } else {
            writer.Defer(&value, &WriteObject);
        }
    }

    static void WriteObject(Writer& writer, std::int32_t id, const void* object) {
        writer.BeginObject(id, GetLayout());
        WriteMembers(writer, *static_cast<const T*>(object));
    }

    static void Read(Graph& graph, const Value& stored, T& value) {
        ReadMembers(graph, stored, value, [](std::string_view) { return true; });
    }

    /// Only the members whose names `wanted` takes, each as `Read` reads it.
    template <class Wanted>
    static void ReadMembers(Graph& graph, const Value& stored, T& value, Wanted wanted) {
        if (stored.IsNull()) return;
        Instance instance = graph.AsInstance(stored, Schema<T>::kName);
        ForEachMember([&]<class MemberCodec>(std::string_view name, auto member, MemberCodec) {
            if (!wanted(name)) return;
            if (const Value* found = instance.Find(name)) MemberCodec::Read(graph, *found, value.*member);
        });
    }

private:
    /// A schema may name a member's codec after the member, in place of the one for its type.
    template <class Visit>
    struct MemberVisitor {
        template <class Member, class Owner, class MemberCodec = Codec<Member>>
        void operator()(std::string_view name, Member Owner::*member, MemberCodec codec = {}) {
            visit(name, member, codec);
        }

        Visit visit;
    };

    template <class Visit>
    static void ForEachMember(Visit visit) {
        Schema<T>::Members(MemberVisitor<Visit>{visit});
    }

    static const Layout& GetLayout() {
        static const Layout layout = [] {
            Layout made{GetType()};
            ForEachMember([&]<class MemberCodec>(std::string_view name, auto, MemberCodec) {
                made.members.push_back({name, MemberCodec::GetType()});
            });
            return made;
        }();
        return layout;
    }

    static void WriteMembers(Writer& writer, const T& value) {
        ForEachMember([&]<class MemberCodec>(std::string_view, auto member, MemberCodec) {
            MemberCodec::Write(writer, value.*member);
        });
    }
};

/// For a string that is empty to say "none": that is stored as null.
template <std::size_t kMost = kLongestText>
struct NullableString : TextCodec<kMost> {
    static void Write(Writer& writer, const std::string& value) {
        value.empty() ? writer.Null() : writer.String(value);
    }
};

template <class T>
struct Codec<std::optional<T>> : Codec<T> {
    static void Write(Writer& writer, const std::optional<T>& value) {
        value ? Codec<T>::Write(writer, *value) : writer.Null();
    }
    static void Read(Graph& graph, const Value& stored, std::optional<T>& value) {
        value.reset();
        if (!stored.IsNull()) Codec<T>::Read(graph, stored, value.emplace());
    }
};

template <class T>
std::string Encode(const T& root) {
    return Writer::Write(Schema<T>::kLibrary, &root, &Codec<T>::WriteObject);
}

/// The size of `Encode(root)`.
template <class T>
std::size_t EncodedSize(const T& root) {
    return Writer::Measure(Schema<T>::kLibrary, &root, &Codec<T>::WriteObject);
}

/// Throws `Error` for a class in the graph that no `T` can hold.
template <class T>
void CheckClasses(const Graph& graph) {
    static const ClassNames allowed = [] {
        ClassNames names;
        Codec<T>::Allow(names);
        return names;
    }();
    for (const StreamClass& type : graph.Classes()) {
        if (!allowed.contains(type.name)) throw Error("the unknown class " + Printable(type.name));
    }
}

/// Null for a graph whose root is null. Throws `Error`, also for a class that no `T` can hold.
template <class T>
std::unique_ptr<T> Decode(std::string_view bytes) {
    Graph graph(bytes);
    CheckClasses<T>(graph);
    if (graph.Root().IsNull()) return nullptr;
    graph.Hold(1, sizeof(T));
    auto root = std::make_unique<T>();
    Codec<T>::Read(graph, graph.Root(), *root);
    return root;
}

}  // namespace Marrowvale::Nrbf
