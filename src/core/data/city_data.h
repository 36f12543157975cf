#pragma once

#include "core/data/craft_data.h"

namespace Marrowvale {

class SoldierItemData;

/// One kind of a city's defenders.
struct WarriorSet {
    void Describe(Fields& fields);

    Template* warrior = nullptr;
    SoldierItemData* warriors = nullptr;
    int quantity = 0;
};

/// What a city yields in all.
struct CityLootData {
    Tally<ItemData> items;
    Tally<GroupData> fillers;
};

/// A city of the world map, as it stands at the start of a game.
class CityData : public Catalogued<CityData, CraftData> {
public:
    void Describe(Fields& fields) override;
    CityLootData GetCityLoot() const;

    static inline std::vector<CityData*>& clist = GetAll();

    std::string BattleSceneName;
    std::string ColonySceneName;
    std::string owner = " ";  // a city's id
    int maxDefence = 100;
    std::vector<WarriorSet> defenceWarriors;
    std::vector<ItemSet> loot_items;  // its tribute, and the spoils of a raid
    std::vector<GroupSet> loot_items_groups;
};

}  // namespace Marrowvale
