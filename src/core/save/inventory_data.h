#pragma once

#include "core/save/save_map.h"

namespace Marrowvale {

struct ItemSet;

/// Quantities by item id, in the order they arrived. An entry goes when it falls to zero, and every count
/// stops at the largest integer.
struct StockData {
    /// A negative quantity takes away.
    void AddItem(std::string_view item_id, int quantity);
    void AddItem(const ItemSet& set);
    void AddItem(const std::vector<ItemSet>& sets);
    void SetItem(std::string_view item_id, int quantity);

    int GetQuantity(std::string_view item_id) const { return items.Get(item_id); }
    bool HasItem(std::string_view item_id, int quantity = 1) const {
        return GetQuantity(item_id) >= quantity;
    }
    int GetTotal() const;
    /// The room it all takes; an unknown item counts 1 a unit.
    int GetTotalCargo() const;

    /// Drops the empty entries that a file may hold.
    void FixData();

    StringMap<int> items;
};

/// The goods of the colony, a building or a unit.
struct InventoryData : StockData {};
/// The soldiers of a barrack or of the army.
struct BarrackInventoryData : StockData {};

}  // namespace Marrowvale
