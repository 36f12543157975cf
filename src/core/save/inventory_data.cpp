/*
 * Sends additions, removals and the cleanup of read data through SetItem, which stores only
 * quantities above zero.
 */
#include "core/save/inventory_data.h"

#include "platform/math/scalar.h"

namespace Marrowvale {

void StockData::AddItem(std::string_view item_id, int quantity) {
    // With 3 in stock, adding -5 gives -2, which SetItem turns into a removal, so no debt is kept.
    SetItem(item_id, SaturatingAdd(GetQuantity(item_id), quantity));
}

void StockData::SetItem(std::string_view item_id, int quantity) {
    if (quantity > 0) {
        items[item_id] = quantity;
    } else {
        items.Remove(item_id);
    }
}

int StockData::GetTotal() const {
    int total = 0;
    for (const auto& [id, quantity] : items) total = SaturatingAdd(total, quantity);
    return total;
}

void StockData::FixData() {
    const auto is_empty = [](const auto& entry) { return entry.second <= 0; };
    // Without an empty entry the map is left untouched and nothing is rebuilt.
    if (std::none_of(items.begin(), items.end(), is_empty)) return;
    // Rebuilt, since each removal would move all that follows.
    const StringMap<int> read = std::exchange(items, {});
    for (const auto& [id, quantity] : read) SetItem(id, quantity);
}

}  // namespace Marrowvale
