/*
 * Reads a city and its defenders from content and gathers the loot the city yields.
 */
#include "core/data/city_data.h"

#include "army/battle/soldier_item_data.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"

namespace Marrowvale {

void WarriorSet::Describe(Fields& fields) {
    fields("warrior", warrior);
    fields.Required("warriors", warriors);
    fields("quantity", quantity);
    // The check follows the read, or it would test the default instead of the value given. A count
    // of 0 passes.
    fields.Check(quantity >= 0, "quantity", "a count of 0 or more");
}

void CityData::Describe(Fields& fields) {
    CraftData::Describe(fields);
    fields("BattleSceneName", BattleSceneName);
    fields("ColonySceneName", ColonySceneName);
    fields("owner", owner);
    fields("maxDefence", maxDefence);
    fields.Check(maxDefence >= 0, "maxDefence", "a defence of 0 or more");
    fields("defenceWarriors", defenceWarriors);
    fields("loot_items", loot_items);
    fields("loot_items_groups", loot_items_groups);
}

CityLootData CityData::GetCityLoot() const {
    CityLootData loot;
    loot.items.AddAll(loot_items);
    // Groups are tallied apart from items because they leave open which member is handed over.
    loot.fillers.AddAll(loot_items_groups);
    return loot;
}

}  // namespace Marrowvale
