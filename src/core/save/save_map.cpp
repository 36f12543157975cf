/*
 * Implements the insertion-ordered maps of the save on top of `tsl::ordered_map`, which keeps its
 * entries in one vector beside a hash index. Lookups go through `Find`, which tries the caller's
 * remembered position before hashing; `GetOrCreate` adds an entry only after `Find` misses.
 * `RecordMap` puts each record behind a pointer, so records stay in place while the entries around
 * them move.
 */
#include "core/save/save_map.h"

#include <tsl/ordered_map.h>

#include "core/save/inventory_data.h"
#include "core/save/save_records.h"

namespace Marrowvale {
namespace {

// Hashes a view, so that a string key is looked up without building a `std::string`; the standard
// gives both the same hash.
template <class KeyView>
struct ViewHash {
    std::size_t operator()(KeyView key) const { return std::hash<KeyView>{}(key); }
};

}  // namespace

template <class Key, class Value>
struct SaveMap<Key, Value>::Table {
    // `std::equal_to<>` allows lookup by a view, and the vector keeps entries contiguous, which
    // `data()` and the hint's index arithmetic rely on.
    tsl::ordered_map<Key, Value, ViewHash<KeyView>, std::equal_to<>, std::allocator<Entry>,
                     std::vector<Entry>>
        map;
};

// These members are defined here, where `Table` is complete, because destroying the `unique_ptr`
// needs the full type.
template <class Key, class Value>
SaveMap<Key, Value>::SaveMap() = default;
template <class Key, class Value>
SaveMap<Key, Value>::SaveMap(SaveMap&&) noexcept = default;
template <class Key, class Value>
SaveMap<Key, Value>& SaveMap<Key, Value>::operator=(SaveMap&&) noexcept = default;
template <class Key, class Value>
SaveMap<Key, Value>::~SaveMap() = default;

template <class Key, class Value>
const Value* SaveMap<Key, Value>::Find(KeyView key, const LookupHint& hint) const {
    if (!table) return nullptr;
    const std::vector<Entry>& entries = table->map.values_container();
    // The bounds test must come first, as a hint may come from a longer map. With entries a, b, c,
    // a fresh hint (0) misses for c, and hashing sets it to 2. Once a is removed, 2 is out of
    // range, so c is searched again and the hint becomes 1.
    if (hint.index >= entries.size() || entries[hint.index].first != key) {
        const auto found = table->map.find(key);
        if (found == table->map.end()) return nullptr;
        hint.index = static_cast<std::uint32_t>(&*found - entries.data());
    }
    return &entries[hint.index].second;
}

template <class Key, class Value>
Value& SaveMap<Key, Value>::GetOrCreate(KeyView key, const LookupHint& hint) {
    if (Value* value = Find(key, hint)) return *value;
    if (!table) table = std::make_unique<Table>();
    // The new entry goes last. For plain values the reference holds only until the next entry is
    // added or removed.
    return table->map[Key(key)];
}

template <class Key, class Value>
void SaveMap<Key, Value>::Remove(KeyView key) {
    if (!table) return;
    if (const auto found = table->map.find(key); found != table->map.end()) table->map.erase(found);
}

template <class Key, class Value>
void SaveMap<Key, Value>::Clear() {
    table.reset();
}

template <class Key, class Value>
std::vector<Key> SaveMap<Key, Value>::Keys() const {
    std::vector<Key> keys;
    keys.reserve(size());
    for (const Entry& entry : *this) keys.push_back(entry.first);
    return keys;
}

template <class Key, class Value>
auto SaveMap<Key, Value>::begin() const -> const Entry* {
    return table ? table->map.data() : nullptr;
}

template <class Key, class Value>
std::size_t SaveMap<Key, Value>::size() const {
    return table ? table->map.size() : 0;
}

template <class Record>
Record& RecordMap<Record>::GetOrCreate(std::string_view key, const LookupHint& hint) {
    std::unique_ptr<Record>& record = Base::GetOrCreate(key, hint);
    // A new entry starts as a null pointer and is filled at once, which keeps the promise that no
    // stored record is null.
    if (!record) record = std::make_unique<Record>();
    return *record;
}

// The member definitions are visible only in this file, so a new key and value pair needs its line
// here to link. A record type needs two, since instantiating `RecordMap` does not instantiate all
// of its base's members.
template class SaveMap<std::string, int>;
template class SaveMap<std::string, float>;
template class SaveMap<std::string, std::string>;
template class SaveMap<AttributeType, float>;

template class SaveMap<std::string, std::unique_ptr<SaveSpawnedData>>;
template class RecordMap<SaveSpawnedData>;
template class SaveMap<std::string, std::unique_ptr<SaveCharacterData>>;
template class RecordMap<SaveCharacterData>;
template class SaveMap<std::string, std::unique_ptr<SaveColonistData>>;
template class RecordMap<SaveColonistData>;
template class SaveMap<std::string, std::unique_ptr<SaveSoldierData>>;
template class RecordMap<SaveSoldierData>;
template class SaveMap<std::string, std::unique_ptr<SaveNPCData>>;
template class RecordMap<SaveNPCData>;
template class SaveMap<std::string, std::unique_ptr<SaveZoneData>>;
template class RecordMap<SaveZoneData>;
template class SaveMap<std::string, std::unique_ptr<SaveConstructionData>>;
template class RecordMap<SaveConstructionData>;
template class SaveMap<std::string, std::unique_ptr<SaveItemData>>;
template class RecordMap<SaveItemData>;
template class SaveMap<std::string, std::unique_ptr<SaveCityData>>;
template class RecordMap<SaveCityData>;
template class SaveMap<std::string, std::unique_ptr<InventoryData>>;
template class RecordMap<InventoryData>;
template class SaveMap<std::string, std::unique_ptr<BarrackInventoryData>>;
template class RecordMap<BarrackInventoryData>;

}  // namespace Marrowvale
