/*
 * Filters item lists, pairs soldiers with their items, draws random stock and chooses what the
 * colony could pay with. The filters go through ItemsWhere, which drops null items and leaves the
 * caller's list alone. The payment queries take a group's members by priority and read the amounts
 * held from the save's global inventory. They change nothing there, so taking the goods is left to
 * the caller.
 */
#include "core/data/data_tool.h"

#include <cctype>

#include "core/data/unit_data.h"
#include "core/save/save_data.h"
#include "platform/scene/registered.h"

namespace Marrowvale::DataTool {

namespace {

// Lowers the group's side only. Text compared with the result must be in lower case already, or it
// cannot match. The group must not be null.
std::string LowerId(const GroupData* group) {
    std::string id = group->id;
    for (char& letter : id) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return id;
}

// The list is taken by value, so erasing affects a copy, and the order of the remaining items is
// kept.
template <class Accept>
std::vector<ItemData*> ItemsWhere(std::vector<ItemData*> items, Accept accept) {
    std::erase_if(items, [&](const ItemData* item) { return !item || !accept(*item); });
    return items;
}

// The bounds may come in any order: 5, 2, 3 draws from 2 to 4. An empty list gives 0.
int DrawBetween(const std::vector<int>& bounds) {
    if (bounds.empty()) return 0;
    const auto [least, most] = std::ranges::minmax(bounds);
    return Random::Shared().Range(least, most);
}

/// The weights may add up to more than an int holds.
ItemData* DrawWeighted(const std::vector<ItemSet>& pool) {
    double total = 0;
    for (const ItemSet& set : pool) total += set.quantity;
    // With weights 1 and 3, a random value of 0.5 gives a draw of 2. The first item leaves 1 and
    // the second leaves -2, so the second is chosen.
    double draw = total * Random::Shared().Value();
    for (const ItemSet& set : pool) {
        draw -= set.quantity;
        if (draw < 0) return set.item;
    }
    // Catches a draw that never drops below 0, as one equal to the total would not. The pool must
    // not be empty.
    return pool.back().item;
}

// The lowest priority number comes first, and equal ones keep their catalogue order. A null group
// would match every item, so callers rule it out beforehand.
std::vector<ItemData*> MembersByPriority(const GroupData* group) {
    std::vector<ItemData*> members = GetGroupItemData(ItemData::ilist, group);
    std::ranges::stable_sort(members, {}, &ItemData::priority);
    return members;
}

int Held(const ItemData& item) {
    return SaveData::Get()->GetGlobalInventory().GetQuantity(item.id);
}

}  // namespace

std::vector<ItemData*> GetGroupItemData(const std::vector<ItemData*>& items, std::string_view group_id) {
    return ItemsWhere(
        items, [&](const ItemData& item) { return std::ranges::count(item.groups, group_id, LowerId) > 0; });
}

std::vector<ItemData*> GetGroupItemData(const std::vector<ItemData*>& items, const GroupData* group) {
    // A null group keeps every item that is not null.
    return ItemsWhere(items, [&](const ItemData& item) { return item.HasGroup(group); });
}

std::vector<ItemData*> GetGroupItemDataNoSoldier(const std::vector<ItemData*>& items,
                                                 std::string_view group_id) {
    return ItemsWhere(items, [&](const ItemData& item) {
        // Only the first group is compared: an item that has `group_id` as its second group stays
        // in.
        return !item.groups.empty() && LowerId(item.groups[0]) != group_id;
    });
}

SoldierData* ItemDataReflectSoldierDataById(const ItemData& item,
                                            const std::vector<SoldierData*>& soldier_datas) {
    return FindFirst(soldier_datas, [&](const SoldierData& soldier) { return soldier.id == item.id; });
}

ItemData* SoldierDataReflectItemDataById(const SoldierData& soldier_data,
                                         const std::vector<ItemData*>& items) {
    // Searching only members of the soldier group passes over any other item that has the same id.
    return FindFirst(GetGroupItemData(items, "soldier"),
                     [&](const ItemData& item) { return item.id == soldier_data.id; });
}

ItemData* SoldierDataReflectItemDataByGroup(const SoldierData& soldier_data,
                                            const std::vector<ItemData*>& items) {
    // The match rests on the second group, so a soldier without one has no counterpart.
    if (soldier_data.groups.size() < 2) return nullptr;
    const std::string troop = LowerId(soldier_data.groups[1]);
    return FindFirst(items, [&](const ItemData& item) {
        return item.groups.size() >= 2 && LowerId(item.groups[1]) == troop;
    });
}

std::vector<ItemSet> GetRandomInventoryItem(const std::vector<ItemData*>& items,
                                            const std::vector<int>& counts,
                                            const std::vector<int>& quantities) {
    std::vector<ItemSet> evenly_weighted;
    evenly_weighted.reserve(items.size());
    // Equal weights give each entry the same chance.
    for (ItemData* item : items) evenly_weighted.push_back({item, 1});
    return GetRandomInventoryItemByPossibility(evenly_weighted, counts, quantities);
}

std::vector<ItemSet> GetRandomInventoryItemByPossibility(const std::vector<ItemSet>& item_sets,
                                                         const std::vector<int>& counts,
                                                         const std::vector<int>& quantities) {
    std::vector<ItemSet> pool = item_sets;
    // Null items would be read through below, and a negative weight would raise the draw instead
    // of using it up.
    std::erase_if(pool, [](const ItemSet& set) { return !set.item || set.quantity <= 0; });

    std::vector<ItemSet> stock;
    for (int left = DrawBetween(counts); left > 0 && !pool.empty(); --left) {
        ItemData* item = DrawWeighted(pool);
        stock.push_back({item, DrawBetween(quantities)});
        // Erasing by id also removes further entries for the same item, so it cannot be drawn
        // twice.
        std::erase_if(pool, [item](const ItemSet& set) { return set.item->id == item->id; });
    }
    return stock;
}

ItemSet GetSpecialItemDataByGroup(const GroupData* group, int quantity) {
    if (!group || quantity <= 0) return {};
    const std::vector<ItemData*> members = MembersByPriority(group);
    for (ItemData* item : members) {
        // One item must cover the whole quantity: 3 of one member and 4 of another do not satisfy
        // a need of 5.
        if (Held(*item) >= quantity) return {item, Held(*item)};
    }
    return {members.empty() ? nullptr : members.front(), 0};
}

std::vector<ItemSet> GetPayItemGroup(const GroupData* group, int quantity) {
    std::vector<ItemSet> payment;
    if (!group) return payment;
    for (ItemData* item : MembersByPriority(group)) {
        // A need of 5 with 3 of the first item and 4 of the second takes 3 and 2. After that
        // nothing is left to take and later items are skipped. The payment may fall short, so the
        // caller has to compare its sum with the price.
        const int taken = std::min(Held(*item), quantity);
        if (taken <= 0) continue;
        payment.push_back({item, taken});
        quantity -= taken;
    }
    return payment;
}

}  // namespace Marrowvale::DataTool
