#pragma once

#include <type_traits>
#include <utility>

#include "platform/storage/nrbf/codec.h"

// Codecs for arrays and for the standard forms of lists and dictionaries. Null reads as empty.

namespace Marrowvale::Nrbf {

/// A vector as a plain array. Of one that is longer than `kMost`, the rest is not read.
template <class Element, std::size_t kMost = Graph::kAll, class ElementCodec = Codec<Element>>
struct ArrayCodec {
    using Vector = std::vector<Element>;

    static Type GetType() { return ElementCodec::GetType().ArrayOf(); }
    static void Allow(ClassNames& names) { ElementCodec::Allow(names); }

    static void Write(Writer& writer, const Vector& values) { writer.Defer(&values, &WriteArray); }

    static void Read(Graph& graph, const Value& stored, Vector& values, std::size_t most = kMost) {
        values.clear();
        if (stored.IsNull()) return;
        const std::span<const Value> elements = graph.AsArray(stored, std::min(most, kMost));
        graph.Hold(1, kAllocationBytes);
        graph.Hold(elements.size(), sizeof(Element));
        values.reserve(elements.size());
        for (const Value& element : elements) ElementCodec::Read(graph, element, values.emplace_back());
    }

private:
    static void WriteArray(Writer& writer, std::int32_t id, const void* object) {
        const auto& values = *static_cast<const Vector*>(object);
        writer.BeginArray(id, ElementCodec::GetType(), values.size());
        for (const Element& value : values) ElementCodec::Write(writer, value);
    }
};

/// A vector as a list: an array, and how much of it is in use.
template <class Element, class ElementCodec = Codec<Element>>
struct ListCodec {
    using Vector = std::vector<Element>;
    using Items = ArrayCodec<Element, Graph::kAll, ElementCodec>;

    static Type GetType() { return Type::Generic("List", {ElementCodec::GetType()}); }
    static void Allow(ClassNames& names) {
        names.insert(PlainName(GetType().name));
        ElementCodec::Allow(names);
    }

    static void Write(Writer& writer, const Vector& values) { writer.Defer(&values, &WriteList); }

    static void Read(Graph& graph, const Value& stored, Vector& values) {
        static const std::string name = PlainName(GetType().name);
        values.clear();
        if (stored.IsNull()) return;
        Instance list = graph.AsInstance(stored, name);
        const Value& items = list.Require("_items");
        const std::uint64_t size = list.Require("_size").Bits(PrimitiveType::Int32);
        // The array may have room to spare, which is not read.
        Items::Read(graph, items, values, size);
        if (size > values.size()) throw Error("a list that is longer than its array");
    }

private:
    static void WriteList(Writer& writer, std::int32_t id, const void* object) {
        static const Layout layout{GetType(),
                                   {{"_items", Items::GetType()},
                                    {"_size", Codec<int>::GetType()},
                                    {"_version", Codec<int>::GetType()}}};
        const auto& values = *static_cast<const Vector*>(object);
        const auto size = static_cast<int>(values.size());
        writer.BeginObject(id, layout);
        Items::Write(writer, values);
        writer.Primitive(size);
        writer.Primitive(size);  // the version counts changes: one for each addition
    }
};

/// The classes that make up a dictionary of one key and value type.
struct DictionaryForm {
    DictionaryForm(const Type& key, const Type& value);

    void Allow(ClassNames& names) const;
    /// Writes all but the pairs, which follow unless `count` is 0.
    void Begin(Writer& writer, std::int32_t id, std::size_t count) const;

    Layout comparer;
    Layout pair;
    Layout empty;
    Layout filled;
    std::string plain_name;
    std::string plain_pair_name;
};

/// `Map` enumerates pairs and has `Clear` and `GetOrCreate`; its values may be held by `unique_ptr`, in
/// which case an entry that is null in the stream is dropped.
///
/// Each entry pays for itself, also where many share one record of the stream: each has a record of its own.
template <class Map, class Key, class Mapped, class KeyCodec = Codec<Key>, class MappedCodec = Codec<Mapped>>
struct DictionaryCodec {
    static Type GetType() { return Form().filled.type; }
    static void Allow(ClassNames& names) {
        Form().Allow(names);
        KeyCodec::Allow(names);
        MappedCodec::Allow(names);
    }

    static void Write(Writer& writer, const Map& map) { writer.Defer(&map, &WriteDictionary); }

    static void Read(Graph& graph, const Value& stored, Map& map) {
        map.Clear();
        if (stored.IsNull()) return;
        const Value* pairs = graph.AsInstance(stored, Form().plain_name).Find("KeyValuePairs");
        if (!pairs || pairs->IsNull()) return;
        const std::span<const Value> entries = graph.AsArray(*pairs);
        if (!entries.empty()) graph.Hold(1, kTableBytes);
        for (const Value& entry : entries) {
            Instance pair = graph.AsInstance(entry, Form().plain_pair_name);
            const Value& stored_key = pair.Require("key");
            const Value& stored_value = pair.Require("value");
            if (stored_key.IsNull()) throw Error("a dictionary with a null key");
            if (kHoldsPointers && stored_value.IsNull()) continue;
            graph.HoldGrowing(map.size(), sizeof(Entry));
            graph.Hold(1, kEntryBytes);
            Key key{};
            KeyCodec::Read(graph, stored_key, key);
            MappedCodec::Read(graph, stored_value, map.GetOrCreate(key));
        }
    }

private:
    static constexpr bool kHoldsPointers = requires(const Map& map) { map.begin()->second.get(); };

    /// The entries keep their order in a list, and are found through an index.
    using Entry = std::remove_cvref_t<decltype(*std::declval<const Map&>().begin())>;
    /// A table, with an index that starts with room for a dozen entries.
    static constexpr std::size_t kTableBytes = 160;
    /// Beside its place in the list: its slot of the index, which is never more than three quarters full and
    /// so takes less than 24 bytes, and its record.
    static constexpr std::size_t kEntryBytes = 24 + (kHoldsPointers ? sizeof(Mapped) + kAllocationBytes : 0);

    static const DictionaryForm& Form() {
        static const DictionaryForm form(KeyCodec::GetType(), MappedCodec::GetType());
        return form;
    }

    static void WriteDictionary(Writer& writer, std::int32_t id, const void* object) {
        const auto& map = *static_cast<const Map*>(object);
        Form().Begin(writer, id, map.size());
        if (!map.empty()) writer.Defer(object, &WritePairs);
    }

    static void WritePairs(Writer& writer, std::int32_t id, const void* object) {
        const auto& map = *static_cast<const Map*>(object);
        writer.BeginArray(id, Form().pair.type, map.size());
        for (const auto& [key, value] : map) {
            writer.BeginInlineObject(Form().pair);
            KeyCodec::Write(writer, key);
            if constexpr (kHoldsPointers) {
                MappedCodec::Write(writer, *value);
            } else {
                MappedCodec::Write(writer, value);
            }
        }
    }
};

}  // namespace Marrowvale::Nrbf
