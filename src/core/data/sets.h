/*
 * Pairs definitions with quantities and sums such pairs. Content is read into the three set types,
 * and a Tally can then merge lists of them, treating two entries as the same when they point to
 * the same definition.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/math/scalar.h"

namespace Marrowvale {

class Fields;
class GroupData;
class ItemData;
class Node;
class TechData;

// A definition with a quantity. Content writes one as {wood: 5} and a list of them as {wood: 5, stone: 2}.

struct ItemSet {
    // Compares the address of the item, not its contents, along with the quantity.
    bool operator==(const ItemSet&) const = default;

    ItemData* item = nullptr;
    int quantity = 0;
};

struct GroupSet {
    GroupData* group = nullptr;
    int quantity = 0;
};

struct TechSet {
    TechData* tech = nullptr;
    int quantity = 0;
};

void ReadValue(const Node& node, ItemSet& set, Fields& fields);
void ReadValue(const Node& node, std::vector<ItemSet>& sets, Fields& fields);
void ReadValue(const Node& node, std::vector<GroupSet>& sets, Fields& fields);
void ReadValue(const Node& node, std::vector<TechSet>& sets, Fields& fields);

/// Quantities summed by definition, in the order each was first added.
template <class T>
class Tally {
public:
    using Entry = std::pair<T*, int>;

    /// A null definition is skipped.
    void Add(T* definition, int quantity) {
        if (!definition) return;
        // A linear search, which lets a plain vector keep the order of first addition.
        const auto found = std::ranges::find(entries, definition, &Entry::first);
        if (found == entries.end()) {
            entries.emplace_back(definition, quantity);
        } else {
            // Adding wood 5, stone 2 and wood 3 leaves wood 8, stone 2. The sum saturates instead
            // of overflowing.
            found->second = SaturatingAdd(found->second, quantity);
        }
    }
    template <class Set>
    void AddAll(const std::vector<Set>& sets) {
        for (const auto& [definition, quantity] : sets) Add(definition, quantity);
    }

    int Get(const T* definition) const {
        const auto found = std::ranges::find(entries, definition, &Entry::first);
        // A result of 0 can also come from an entry whose quantities sum to 0.
        return found == entries.end() ? 0 : found->second;
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

private:
    std::vector<Entry> entries;
};

}  // namespace Marrowvale
