#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Marrowvale {

/// Where a key was last found. Code that asks for the same entry every frame keeps one and passes it along,
/// which skips the hashing. It is checked against the key, so it stays safe through removals and loads.
struct LookupHint {
    mutable std::uint32_t index = 0;
};

/// A dictionary that keeps insertion order and is searched without allocating.
/// Adding or removing an entry moves the others: walk `Keys()` where the loop may do either.
template <class Key, class Value>
class SaveMap {
public:
    using KeyView = std::conditional_t<std::is_enum_v<Key>, Key, std::string_view>;
    using Entry = std::pair<Key, Value>;

    SaveMap();
    SaveMap(SaveMap&&) noexcept;
    SaveMap& operator=(SaveMap&&) noexcept;
    ~SaveMap();

    const Value* Find(KeyView key, const LookupHint& hint = {}) const;
    Value* Find(KeyView key, const LookupHint& hint = {}) {
        return const_cast<Value*>(std::as_const(*this).Find(key, hint));
    }
    bool Contains(KeyView key, const LookupHint& hint = {}) const { return Find(key, hint) != nullptr; }
    /// The stored value, or else zero or empty.
    template <class Copy = Value>  // a template, so that maps of uncopyable values go without it
    Copy Get(KeyView key, const LookupHint& hint = {}) const {
        const Value* value = Find(key, hint);
        return value ? *value : Value{};
    }

    /// The stored value, which starts as zero or empty.
    Value& GetOrCreate(KeyView key, const LookupHint& hint = {});
    Value& operator[](KeyView key) { return GetOrCreate(key); }
    void Remove(KeyView key);
    void Clear();

    std::vector<Key> Keys() const;
    const Entry* begin() const;
    const Entry* end() const { return begin() + size(); }
    std::size_t size() const;
    bool empty() const { return size() == 0; }

private:
    // Defined in save_map.cpp, which also lists the key and value types in use.
    struct Table;

    std::unique_ptr<Table> table;  // made for the first entry
};

template <class Value>
using StringMap = SaveMap<std::string, Value>;

/// Records by id, never null. A record keeps its address for as long as it is stored.
template <class Record>
class RecordMap : private StringMap<std::unique_ptr<Record>> {
    using Base = StringMap<std::unique_ptr<Record>>;

public:
    Record* Find(std::string_view key, const LookupHint& hint = {}) const {
        const auto* record = Base::Find(key, hint);
        return record ? record->get() : nullptr;
    }
    Record& GetOrCreate(std::string_view key, const LookupHint& hint = {});

    using Base::begin;
    using Base::Clear;
    using Base::Contains;
    using Base::empty;
    using Base::end;
    using Base::Keys;
    using Base::Remove;
    using Base::size;
};

}  // namespace Marrowvale
