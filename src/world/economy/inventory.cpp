#include "world/economy/inventory.h"

#include "core/data/data_tool.h"
#include "core/game/pattern_manager.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "platform/base/log.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "world/buildings/storage.h"
#include "world/economy/trader.h"

namespace Marrowvale {

namespace {

// How a shop grows from day to day.
constexpr int kSiegeGoodsWeight = 20;
constexpr int kFoodAfterDay = 4;
constexpr int kFoodWeight = 6;
constexpr int kBulkAfterDay = 9;
constexpr int kFasterBulkFromDay = 20;
constexpr int kBulkStep = 40;
constexpr int kFasterBulkStep = 50;
constexpr int kUnlockedWeight = 150;
constexpr int kMostWood = 1500;

}  // namespace

Inventory* Inventory::GetGlobal() {
    return FindFirst(GetAll(), [](const Inventory& inventory) { return inventory.global; });
}

std::string_view Inventory::GetGlobalInventoryUID() {
    return SaveData::kGlobalInventory;
}

InventoryData& Inventory::GetGlobalData() {
    return SaveData::Get()->GetGlobalInventory();
}

Inventory* Inventory::Get(std::string_view uid) {
    return FindFirst(GetAll(), [uid](const Inventory& inventory) { return inventory.UID() == uid; });
}

Inventory::Inventory() : Stock(GetGlobalInventoryUID()) {}

void Inventory::Describe(Fields& fields) {
    Stock::Describe(fields);
    fields("commno_resources", commno_resources);
    fields("special_gap", special_gap);
    fields("common_group", common_group);
    fields("special_group", special_group);
    fields("common_item_sets", common_item_sets);
    fields("special_item_sets", special_item_sets);
    fields("refresh_items_count", refresh_items_count);
    fields("refresh_item_quantity", refresh_item_quantity);
    fields("event_groups_low_threshold", event_groups_low_threshold);
    fields("event_triger_gap", event_triger_gap);
    fields("OnGroupSumLow", OnGroupSumLow);
    fields.Check(special_gap.size() == 2, "special_gap", "two days");
    const auto none_negative = [](const std::vector<int>& numbers) {
        return std::ranges::none_of(numbers, [](int number) { return number < 0; });
    };
    fields.Check(refresh_items_count.size() == 2 && none_negative(refresh_items_count), "refresh_items_count",
                 "two counts of 0 or more");
    fields.Check(refresh_item_quantity.size() == 2 && none_negative(refresh_item_quantity),
                 "refresh_item_quantity", "two quantities of 0 or more");
}

InventoryData& Inventory::SData() const {
    return SaveData::Get()->GetInventory(UID(), hint);
}

void Inventory::OnCreate() {
    Stock::OnCreate();
    is_shop = !global && GetComponent<Shop>();
}

void Inventory::OnStart() {
    SetUpdating(global ? !event_groups_low_threshold.empty() : is_shop);
    if (SaveData::Get()->HasInventory(UID())) return;
    SData().AddItem(starting_items);
    if (global && uid) Log::Message(uid->uid);
}

void Inventory::OnUpdate() {
    const int today = SaveData::Get()->day;
    if (global) {
        day = today;
        GroupLowEventUpdate();
    } else if (today > day) {
        day = today;
        RefreshInventoryByDay();
    }
}

void Inventory::Transfer(const Storage& storage) {
    if (Inventory* target = storage.GetInventory()) Transfer(*target);
}

void Inventory::Transfer(Inventory& target) {
    if (UID() == target.UID()) return;
    for (const auto& [item, quantity] : GetItems()) {
        const int fitting = item->cargo_size < 1 ? 0 : target.CountAvailableCargo() / item->cargo_size;
        const int moved = std::min(quantity, fitting);
        if (moved <= 0) continue;
        target.AddItem(item, moved);
        AddItem(item, -moved);
    }
}

void Inventory::GroupLowEventUpdate() {
    if (SaturatingSubtract(day, trigger_day) < event_triger_gap) return;
    for (const auto& [group, threshold] : event_groups_low_threshold) {
        const int held = group ? CountItemGroup(group) : 0;
        if (held <= 0 || held > threshold) continue;
        OnGroupSumLow.Emit(group);
        trigger_day = day;
    }
}

void Inventory::RefreshInventoryByDay() {
    if (!is_shop) return;
    starting_items = DrawWares();
    FixShopItemsQuantity(starting_items);
    SData().items.Clear();
    SData().AddItem(starting_items);
}

std::vector<ItemSet> Inventory::DrawWares() {
    const auto draw_from = [this](const std::vector<ItemData*>& items) {
        return DataTool::GetRandomInventoryItem(items, refresh_items_count, refresh_item_quantity);
    };
    const std::vector<ItemData*> special = DataTool::GetGroupItemData(ItemData::ilist, special_group);
    if (!commno_resources) return draw_from(special);
    if (!common_group) GrowWithTheColony();

    const auto [earliest, latest] = std::ranges::minmax(special_gap);
    if (Random::Shared().Range(earliest, latest) == day) {
        refresh_items_count[1] = std::min(refresh_items_count[1], static_cast<int>(special.size()));
        refresh_items_count[0] = std::min(refresh_items_count[0], refresh_items_count[1] - 1);
        for (int& bound : special_gap) bound = SaturatingAdd(bound, day);
        return draw_from(special);
    }
    if (common_group) return draw_from(DataTool::GetGroupItemData(ItemData::ilist, common_group));
    return DataTool::GetRandomInventoryItemByPossibility(WeightedPool(), refresh_items_count,
                                                         refresh_item_quantity);
}

void Inventory::GrowWithTheColony() {
    const bool besieged = PatternManager::Current() == GamePattern::TowerDefensePattern;
    for (auto& [item, weight] : common_item_sets) {
        if (besieged && (item->id == "wood" || item->id == "food_herb"))
            weight = SaturatingAdd(weight, kSiegeGoodsWeight);
        if (day > kFoodAfterDay && item->HasGroup("food")) weight = SaturatingAdd(weight, kFoodWeight);
    }
    if (day > kBulkAfterDay) {
        const int most = refresh_item_quantity[1];
        refresh_item_quantity = {most,
                                 SaturatingAdd(most, day < kFasterBulkFromDay ? kBulkStep : kFasterBulkStep)};
    }
}

std::vector<ItemSet> Inventory::WeightedPool() const {
    std::vector<ItemSet> pool = common_item_sets;
    for (ItemData* item : DataTool::GetGroupItemData(ItemData::ilist, shop_group_id)) {
        if (!item->craft_requirements.empty() && item->HasRequirements())
            pool.push_back({item, kUnlockedWeight});
    }
    return pool;
}

void Inventory::FixShopItemsQuantity(std::vector<ItemSet>& sets) {
    Random& random = Random::Shared();
    for (auto& [item, quantity] : sets) {
        if (item->HasGroup("shop_item")) {
            quantity = random.Range(20, 30);
        } else if (item->HasGroup("shop_book")) {
            quantity = random.Range(5, 9);
        } else if (item->HasGroup("wood") && quantity > kMostWood) {
            quantity = random.Range(1300, kMostWood);
        }
    }
}

}  // namespace Marrowvale
