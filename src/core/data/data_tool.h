#pragma once

#include "core/data/item_data.h"

namespace Marrowvale {

class SoldierData;

/// Queries over item and soldier definitions.
namespace DataTool {

/// `group_id` is compared with each group's id in lower case.
std::vector<ItemData*> GetGroupItemData(const std::vector<ItemData*>& items, std::string_view group_id);
std::vector<ItemData*> GetGroupItemData(const std::vector<ItemData*>& items, const GroupData* group);
/// The items that have a first group, and one other than `group_id`.
std::vector<ItemData*> GetGroupItemDataNoSoldier(const std::vector<ItemData*>& items,
                                                 std::string_view group_id);

// A kind of soldier and the item that counts it share their id, and their second group.
SoldierData* ItemDataReflectSoldierDataById(const ItemData& item,
                                            const std::vector<SoldierData*>& soldier_datas);
ItemData* SoldierDataReflectItemDataById(const SoldierData& soldier_data,
                                         const std::vector<ItemData*>& items);
ItemData* SoldierDataReflectItemDataByGroup(const SoldierData& soldier_data,
                                            const std::vector<ItemData*>& items);

/// A day's stock of different items. The number of entries and each quantity are drawn from the smallest up
/// to but without the largest of `counts` and `quantities`. Too small a pool gives what there is.
std::vector<ItemSet> GetRandomInventoryItem(const std::vector<ItemData*>& items,
                                            const std::vector<int>& counts,
                                            const std::vector<int>& quantities);
/// The same, with each set's quantity as its item's weight.
std::vector<ItemSet> GetRandomInventoryItemByPossibility(const std::vector<ItemSet>& item_sets,
                                                         const std::vector<int>& counts,
                                                         const std::vector<int>& quantities);

/// The group's first item by priority of which the colony has `quantity`, with the amount held; failing that,
/// its first item with 0.
ItemSet GetSpecialItemDataByGroup(const GroupData* group, int quantity);
/// What the colony would pay `quantity` of the group with, as far as its stock goes.
std::vector<ItemSet> GetPayItemGroup(const GroupData* group, int quantity);

}  // namespace DataTool
}  // namespace Marrowvale
