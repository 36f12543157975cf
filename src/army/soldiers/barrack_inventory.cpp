/*
 * Looks up barrack inventories, by their global mark or their id, and keeps the contents of each
 * in the saved game under that id.
 */
#include "army/soldiers/barrack_inventory.h"

#include "core/save/save_data.h"

namespace Marrowvale {

BarrackInventory* BarrackInventory::GetGlobal() {
    return FindFirst(GetAll(), [](const BarrackInventory& stock) { return stock.global; });
}

std::string_view BarrackInventory::GetGlobalBarrackInventoryUID() {
    return SaveData::kGlobalBarrackInventory;
}

BarrackInventoryData& BarrackInventory::GetGlobalData() {
    return SaveData::Get()->GetGlobalBarrackInventory();
}

BarrackInventory* BarrackInventory::Get(std::string_view uid) {
    return FindFirst(GetAll(), [uid](const BarrackInventory& stock) { return stock.UID() == uid; });
}

BarrackInventory::BarrackInventory() : Stock(GetGlobalBarrackInventoryUID()) {}

BarrackInventoryData& BarrackInventory::SData() const {
    return SaveData::Get()->GetBarrackInventory(UID(), hint);
}

std::vector<ItemSet> BarrackInventory::GetItemsByOrder() const {
    std::vector<ItemSet> units = GetItems();
    // Works on a copy: units left out of the list stay in the stock, and show up once their
    // requirements are met.
    std::erase_if(units, [](const ItemSet& held) { return !held.item->HasRequirements(); });
    return units;
}

void BarrackInventory::OnStart() {
    // Starting items go in only while the save holds no record under this id, so a loaded game is
    // not stocked a second time.
    if (!SaveData::Get()->HasBarrackInventory(UID())) SData().AddItem(starting_items);
}

}  // namespace Marrowvale
