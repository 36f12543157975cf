#include <gmock/gmock.h>

#include <set>

#include "core/data/data_tool.h"
#include "core/data/level_data.h"
#include "core/data/random_group.h"
#include "support/game_fixture.h"

namespace Marrowvale {
namespace {

using testing::ElementsAre;

constexpr const char* kDefinitions = R"(
GroupData: {fuel: {}}
ItemData:
  wood: {title: {en: wood, zh: 木材}, sort_order: 5, groups: [fuel], priority: 2}
  reed: {title: {en: Reed, zh: 芦苇}, sort_order: 5, groups: [fuel], priority: 1}
  zinc: {title: {en: Zinc, zh: 锌}, sort_order: 4}
ItemEquipData:
  club: {id: wood, sort_order: 9, craft_items: {wood: 2}, craft_requirements: [zinc, zinc]}
LevelData:
  mining: {xp_per_level: 100, level_max: 5, bonus_value: 0.5}
LootData:
  scraps: {items: {wood: 0.2, reed: 0.3}}
)";

class DefinitionsTest : public GameFixture {
protected:
    DefinitionsTest() { StartGame(kDefinitions); }
};

TEST_F(DefinitionsTest, CataloguesSortAndFindTheFirstOfAKind) {
    std::vector<std::string> names;
    for (const ItemData* item : ItemData::ilist) names.push_back(item->AssetName());
    EXPECT_THAT(names, ElementsAre("zinc", "reed", "wood", "club"));
    EXPECT_EQ(ItemData::Get("wood")->AssetName(), "wood");
    EXPECT_EQ(ItemEquipData::Get("wood")->GetCraftCost().requirements.Get(ItemData::Get("zinc")), 2);
    EXPECT_EQ(ItemProjData::Get("wood"), nullptr);
    EXPECT_FALSE(ItemData::Get("wood")->HasGroup(GroupData::GetGroupData("unknown")));
}

TEST_F(DefinitionsTest, LevelsStopAtTheTop) {
    const LevelData& track = *LevelData::Get("mining");
    for (const auto& [xp, level] : {std::pair{-500, 1}, {0, 1}, {99, 1}, {100, 2}, {10'000, 5}}) {
        EXPECT_EQ(track.GetLevel(xp), level) << xp;
    }
    EXPECT_EQ(track.GetRequiredXP(9), 400);
    EXPECT_EQ(track.GetRequiredXP(0), 0);
    EXPECT_EQ(track.GetBonusValue(3), 1);
}

TEST_F(DefinitionsTest, LootFollowsItsChances) {
    const LootData& loot = *Resources::LoadAll<LootData>().front();
    std::map<const ItemData*, int> drawn;
    for (int i = 0; i < 2000; ++i) ++drawn[loot.GetRandomItem()];
    EXPECT_NEAR(drawn[ItemData::Get("wood")], 400, 80);
    EXPECT_NEAR(drawn[nullptr], 1000, 80);
}

TEST_F(DefinitionsTest, ADailyStockHoldsDifferentItemsAndEndsWithThePool) {
    constexpr int kMost = std::numeric_limits<int>::max();
    ItemData* wood = ItemData::Get("wood");
    const std::vector<ItemSet> pool{
        {wood, kMost}, {ItemData::Get("reed"), 1}, {wood, kMost}, {ItemData::Get("zinc"), 0}};
    EXPECT_THAT(DataTool::GetRandomInventoryItemByPossibility(pool, {5, 9}, {7}),
                ElementsAre(ItemSet{wood, 7}, ItemSet{ItemData::Get("reed"), 7}));

    std::set<std::size_t> sizes;
    for (int i = 0; i < 50; ++i)
        sizes.insert(DataTool::GetRandomInventoryItem(ItemData::ilist, {3, 1}, {1}).size());
    EXPECT_THAT(sizes, ElementsAre(1, 2));
}

TEST_F(DefinitionsTest, AGroupIsPaidInOrderOfPriority) {
    Saved().GetGlobalInventory().AddItem("reed", 3);
    Saved().GetGlobalInventory().AddItem("wood", 10);
    const GroupData* fuel = GroupData::Get("fuel");
    ItemData* wood = ItemData::Get("wood");
    ItemData* reed = ItemData::Get("reed");
    EXPECT_THAT(DataTool::GetPayItemGroup(fuel, 5), ElementsAre(ItemSet{reed, 3}, ItemSet{wood, 2}));
    EXPECT_EQ(DataTool::GetSpecialItemDataByGroup(fuel, 5), (ItemSet{wood, 10}));
    EXPECT_EQ(DataTool::GetSpecialItemDataByGroup(fuel, 50), (ItemSet{reed, 0}));
}

using RandomGroupTest = SceneFixture;

TEST_F(RandomGroupTest, AGroupThatContainsItselfIsRefused) {
    for (const std::string kind : {"CraftGroupData", "SpawnGroupData"}) {
        Define(kind + ": {a: {values: [b]}, b: {values: [c]}, c: {values: [b]}}");
        EXPECT_THAT([] { Resources::Definitions(); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(
                                                          ":1: values: expected a group that does not")));
    }
}

using ContentCheckTest = SceneFixture;

TEST_F(ContentCheckTest, RefusesANegativePriceOrCount) {
    const std::pair<const char*, const char*> definitions[] = {
        {"ItemData: {rock: {trade_cost: -2147483648}}", "trade_cost: expected a price of 0 or more"},
        {"ItemData: {rock: {cargo_size: -1}}", "cargo_size: expected a size of 0 or more"},
        {"ItemData: {rock: {craft_items: {rock: -3}}}", "rock: expected a quantity of 0 or more"},
        {"GroupData: {ore: {}}\nConstructionData: {mine: {craft_items_groups: {ore: -1}}}",
         "ore: expected a quantity of 0 or more"},
        {"ItemProjData: {arrow: {equip_stack: -10}}", "equip_stack: expected a count of 0 or more"},
        {"LevelData: {mining: {xp_per_level: -100}}", "xp_per_level: expected a number of 0 or more"},
        {"CityData: {ur: {maxDefence: -5}}", "maxDefence: expected a defence of 0 or more"},
        {"ConstructionData: {well: {build_limit: -6}}", "build_limit: expected a limit of 0 or more"},
        {"ConstructionData: {well: {craft_duration: -2}}",
         "craft_duration: expected a duration of 0 or more"},
        {"ItemUseData: {bread: {gift: -100}}", "gift: expected a worth of 0 or more"},
        {"ItemEquipData: {sword: {attack_damage: -4}}", "attack_damage: expected a damage of 0 or more"},
        {"ItemEquipData: {sword: {attack_range: -1}}", "attack_range: expected a range of 0 or more"},
        {"ItemEquipData: {shield: {armor: -3}}", "armor: expected an armour of 0 or more"},
        {"ItemData: {rock: {}}\nLootData: {drop: {items: {rock: -0.2}}}",
         "rock: expected a chance of 0 or more"},
        {"AttributeData: {thirst: {type: Thirst, max_value: -1}}",
         "max_value: expected a value of 0 or more"},
        {"AttributeData: {thirst: {type: Thirst, deplete_move_mult: -2}}",
         "deplete_move_mult: expected a factor of 0 or more"},
        {"SoldierData: {guard: {hp: -50}}", "hp: expected a health of 0 or more"},
        {"ColonistData: {child: {grow_time: -24}}", "grow_time: expected a time of 0 or more"},
    };
    for (const auto& [yaml, complaint] : definitions) {
        Define(yaml);
        EXPECT_THAT([] { Resources::Definitions(); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
    const std::pair<const char*, const char*> components[] = {
        {"Trader: {buy_factor: -1.25}", "buy_factor: expected a factor of 0 or more"},
        {"Inventory: {refresh_items_count: [2, -4]}",
         "refresh_items_count: expected two counts of 0 or more"},
        {"Gatherable: {value: -1}", "value: expected a count of 0 or more"},
        {"House: {population: -2}", "population: expected a count of 0 or more"},
        {"Spawner: {spawn_max: -3}", "spawn_max: expected a count of 0 or more"},
        {"Destructible: {hp: -1}", "hp: expected a health of 0 or more"},
        {"Inventory: {cargo_max: -1}", "cargo_max: expected a limit of 0 or more"},
        {"Workable: {workers_max: -2, workers: -3}", "workers_max: expected a count of 0 or more"},
    };
    for (const auto& [yaml, complaint] : components) {
        EXPECT_THAT([&] { Spawn(yaml); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }

    // Nothing, or an order or a fall below zero, still makes sense.
    Define(
        "ItemData: {rock: {trade_cost: 0, cargo_size: 0, sort_order: -5, craft_items: {rock: 0}}}\n"
        "ConstructionData: {well: {build_limit: 0, craft_duration: 0}}\n"
        "AttributeData: {thirst: {type: Thirst, value_per_hour: -2, deplete_hp_loss: -3}}");
    EXPECT_EQ(Resources::Definitions().size(), 3u);
}

}  // namespace
}  // namespace Marrowvale
