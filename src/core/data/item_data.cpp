/*
 * Reads the various kinds of item, finds them by id or group and draws random loot. Each Describe
 * calls that of its base class first, so a projectile reads the craftable, item and equipment
 * fields before its own. The lookups by id for a specific kind share FindOfKind. A usable item
 * also builds a table of priorities in OnLoad, once its fields have been read.
 */
#include "core/data/item_data.h"

#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"

namespace Marrowvale {

namespace {

/// An item of another kind may come first under the same id.
template <class Kind>
Kind* FindOfKind(std::string_view id) {
    // The lookup by key knows just the first item with an id. If that is of another kind, the
    // whole list is scanned for a later one that fits; if there is none at all, the scan is
    // skipped.
    ItemData* first = ItemData::Get(id);
    if (Kind* match = dynamic_cast<Kind*>(first); match || !first) return match;
    for (ItemData* item : ItemData::ilist) {
        if (Kind* match = item->id == id ? dynamic_cast<Kind*>(item) : nullptr) return match;
    }
    return nullptr;
}

}  // namespace

std::vector<ItemData*> ItemData::GetByGroup(std::string_view group_id) {
    // Erasing from a copy leaves the catalogue whole.
    std::vector<ItemData*> items = ilist;
    // Only the first group counts here, and letter case matters, unlike in the DataTool filters.
    std::erase_if(
        items, [&](const ItemData* item) { return item->groups.empty() || item->groups[0]->id != group_id; });
    return items;
}

void ItemData::Describe(Fields& fields) {
    CraftData::Describe(fields);
    fields("priority", priority);
    fields("cargo_size", cargo_size);
    fields("trade_cost", trade_cost);
    fields("CityPosibility", CityPosibility);
    fields.Check(cargo_size >= 0, "cargo_size", "a size of 0 or more");
    fields.Check(trade_cost >= 0, "trade_cost", "a price of 0 or more");
}

ItemEquipData* ItemEquipData::Get(std::string_view id) {
    return FindOfKind<ItemEquipData>(id);
}

void ItemEquipData::Describe(Fields& fields) {
    ItemData::Describe(fields);
    fields("equip_type", equip_type);
    fields("equip_slot", equip_slot);
    fields("armor", armor);
    // The bonus fields sit beside the equipment's own in content, not in a nested block.
    DescribeBonus(fields);
    fields("attack_damage", attack_damage);
    fields("attack_range", attack_range);
    fields("projectile_group", projectile_group);
    fields("projectile_default", projectile_default);
    fields("equip_template", equip_template);
    fields.Check(armor >= 0, "armor", "an armour of 0 or more");
    fields.Check(attack_damage >= 0, "attack_damage", "a damage of 0 or more");
    fields.Check(attack_range >= 0, "attack_range", "a range of 0 or more");
}

ItemProjData* ItemProjData::Get(std::string_view id) {
    return FindOfKind<ItemProjData>(id);
}

void ItemProjData::Describe(Fields& fields) {
    // This brings in the equipment checks too, so armor, damage and range keep their lower bound
    // of 0 for projectiles.
    ItemEquipData::Describe(fields);
    fields("damage_bonus", damage_bonus);
    fields("equip_stack", equip_stack);
    fields("projectile_template", projectile_template);
    fields.Check(equip_stack >= 0, "equip_stack", "a count of 0 or more");
}

ItemUseData* ItemUseData::Get(std::string_view id) {
    return FindOfKind<ItemUseData>(id);
}

void ItemUseData::Describe(Fields& fields) {
    ItemData::Describe(fields);
    fields("health", health);
    fields("energy", energy);
    fields("hunger", hunger);
    fields("thirst", thirst);
    fields("happiness", happiness);
    fields("gift", gift);
    fields("eat_priority", eat_priority);
    fields("health_priority", health_priority);
    // The effects on needs have no lower bound, so an item may reduce a need as well as fill it.
    fields.Check(gift >= 0, "gift", "a worth of 0 or more");
}

void ItemUseData::OnLoad() {
    // The table holds copies of the two priorities, so a later change to either field does not
    // reach it.
    pritroty_dic = {{AttributeType::Hunger, eat_priority}, {AttributeType::Health, health_priority}};
}

int ItemUseData::GetUseValue(AttributeType type) const {
    switch (type) {
        case AttributeType::Health: return health;
        case AttributeType::Energy: return energy;
        case AttributeType::Happiness: return happiness;
        case AttributeType::Hunger: return hunger;
        case AttributeType::Thirst: return thirst;
        // Heat and None have no matching field, so an item has no effect on them.
        default: return 0;
    }
}

void ReadValue(const Node& node, std::vector<LootItemData>& items, Fields& fields) {
    // Reading again replaces the old entries instead of adding to them.
    items.clear();
    for (const Node& entry : node.AsMap()) {
        // `loot` refers into the vector, so nothing may be appended until its item has been read.
        LootItemData& loot = items.emplace_back(LootItemData{.probability = entry.AsFloat()});
        if (loot.probability < 0) entry.Expected("a chance of 0 or more");
        // The entry's key names the item and its value is the chance. Wrapping the key as a scalar
        // lets it be read like any other item reference.
        fields.Read(entry.MakeScalar(entry.Key()), loot.item);
    }
}

void LootData::Describe(Fields& fields) {
    fields("items", items);
}

ItemData* LootData::GetRandomItem() const {
    float draw = Random::Shared().Value();
    // With chances 0.2 and 0.3, a draw of 0.4 passes the first, drops to 0.2 and picks the second.
    // A draw of 0.7 is still 0.2 after both and yields nothing.
    for (const auto& [item, probability] : items) {
        if (draw < probability) return item;
        draw -= probability;
    }
    // Chances that add up to less than 1 leave the remainder as the chance of no loot.
    return nullptr;
}

}  // namespace Marrowvale
