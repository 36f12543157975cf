/*
 * Checks how goods are paid, refunded, moved, chosen, priced and restocked, and how research
 * progresses and grants bonuses. The tests share one small set of definitions and one scene, and
 * the expected numbers are worked out from the quantities there, so a change to one entry can
 * shift several results. Colony() is the global inventory, while the bag and the bazaar are
 * separate inventories found by their ids.
 */
#include <gmock/gmock.h>

#include "core/ui/craft_slot.h"
#include "support/game_fixture.h"
#include "world/economy/inventory.h"
#include "world/economy/trader.h"
#include "world/objects/selectable.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

// Bread restores more hunger and costs less, while meat has the higher priority, so choosing by
// price, by priority or by effect gives different answers.
constexpr const char* kDefinitions = R"(
GroupData: {food: {title: {en: Food, zh: 食物}}, rare: {}, shop: {}, shop_book: {}, tower: {}}
ItemUseData:
  bread: {groups: [food], priority: 1, hunger: 9, trade_cost: 5}
  meat: {groups: [food], priority: 5, hunger: 4, trade_cost: 7}
ItemData:
  wood: {title: {en: Wood, zh: 木材}, cargo_size: 2}
  silk: {groups: [rare, shop_book], trade_cost: 5}
  paper: {groups: [shop], craft_requirements: [writing]}
  feast: {craft_items: {wood: 2}, craft_items_groups: {food: 3}}
TechData:
  writing: {craft_duration: 0.04, effect: GatherSpeed, value: 1}
  baking: {effect: GatherSpeed, value: 2, tech_target: [food]}
  archery: {effect: GatherSpeed, value: 4, tech_receiver: [tower]}
  tech_mathematical_statistic: {}
)";

constexpr const char* kObjects = R"(
Stock:
  TechManager: {}
  Inventory: {starting_items: {bread: 6, meat: 8, wood: 5}, event_groups_low_threshold: {food: 14, rare: 5}}
Bag: {UniqueID: {uid: bag}, Inventory: {global: false, cargo_max: 10, starting_items: {bread: 7}}}
Bazaar:
  UniqueID: {uid: bazaar}
  Selectable: {}
  Exchange: {CitySpecialGroup: rare}
  Inventory:
    global: false
    starting_items: {wood: 1}
    common_item_sets: {bread: 2147483647}
    special_group: rare
    special_gap: [4, 5]
    refresh_items_count: [3, 4]
    refresh_item_quantity: [100, 2147483647]
)";

ItemData* Good(std::string_view id) {
    return ItemData::Get(id);
}

class EconomyTest : public GameFixture {
protected:
    EconomyTest() { StartGame(kDefinitions, kObjects); }

    static Inventory& Colony() { return *Inventory::GetGlobal(); }
    // The restock follows from the changed day once a step has run. The keys give the kinds on
    // offer and say nothing of quantities.
    static std::vector<std::string> WaresOn(int day) {
        Saved().day = day;
        Step();
        return Inventory::Get("bazaar")->SData().items.Keys();
    }
};

TEST_F(EconomyTest, CostsArePaidCheapestFirstAndFillersAreNotRefunded) {
    // Three feasts need 6 wood against 5 in stock and 9 food against 14, so wood alone is short.
    // At kMost both are short, and the multiplied cost must not overflow.
    EXPECT_FALSE(Colony().HasCraftCost(Good("feast"), 3));
    EXPECT_FALSE(Colony().HasCraftCost(Good("feast"), kMost));
    // What the windows say is short follows the same rule, with no count wrapped round into nothing.
    EXPECT_EQ(DescribeMissingCost(*Good("feast"), 3), "Missing: Wood");
    EXPECT_EQ(DescribeMissingCost(*Good("feast"), kMost), "Missing: Wood, Food");
    // Two feasts take 4 wood and 6 food. The food comes out of the 6 bread, which is cheaper than
    // meat. The refund returns the 4 wood but no food, since the group does not name a particular
    // item.
    ASSERT_TRUE(Colony().HasCraftCost(Good("feast"), 2));
    Colony().PayCraftCost(Good("feast"), 2);
    Colony().RefundCraftCost(Good("feast"), 2);
    EXPECT_THAT(Colony().GetItems(),
                testing::ElementsAre(ItemSet{Good("meat"), 8}, ItemSet{Good("wood"), 5}));
}

TEST_F(EconomyTest, TransfersStopAtTheCargoLimit) {
    Inventory& bag = *Inventory::Get("bag");
    // Asking for 100 food clears the 14 there are and leaves 5 wood. The bag is filled to 7 of 10
    // and wood takes 2, so one piece fits. Sending everything back makes 7 bread and 5 wood, or
    // 12.
    Colony().PayItemGroup(GroupData::Get("food"), 100);
    Colony().Transfer(bag);
    EXPECT_EQ(bag.CountItem(Good("wood")), 1);
    bag.Transfer(Colony());
    EXPECT_TRUE(bag.IsEmpty());
    EXPECT_EQ(Colony().CountItems(), 12);
}

TEST_F(EconomyTest, TheBestItemGoesByPriorityOrByWhatItRestores) {
    const GroupData* food = GroupData::Get("food");
    EXPECT_EQ(Colony().GetItem(food)->item, Good("meat"));
    EXPECT_EQ(Colony().GetItem(ItemType::Consumable, food, AttributeType::Hunger)->item, Good("bread"));
    // Neither food restores thirst, so the choice falls back to priority and gives meat.
    EXPECT_EQ(Colony().GetItem(ItemType::Consumable, food, AttributeType::Thirst)->item, Good("meat"));
    EXPECT_FALSE(Colony().GetItem(ItemType::Equipment, nullptr));
}

TEST_F(EconomyTest, ALowGroupWarnsOnceADayAndAnEmptyOneNever) {
    std::vector<GroupData*> warned;
    // Food stands at 6 + 8 = 14, exactly its threshold, so reaching the threshold is enough to
    // warn. Rare goods are below theirs but at zero, which stays silent.
    Colony().OnGroupSumLow.Connect(&Colony(), [&](GroupData* group) { warned.push_back(group); });
    Saved().day = 2;
    RunFor(0.1f);
    EXPECT_THAT(warned, testing::ElementsAre(GroupData::Get("food")));
}

TEST_F(EconomyTest, AShopRestocksDailyWithWhatIsUnlockedAndHasSpecialDays) {
    // The starting wood lasts through day 1 and is replaced, not added to, on day 2. Paper joins
    // once writing is complete.
    EXPECT_THAT(WaresOn(1), testing::ElementsAre("wood"));
    EXPECT_THAT(WaresOn(2), testing::ElementsAre("bread"));
    TechManager::Get()->CompleteTech(TechData::Get("writing"));
    EXPECT_THAT(WaresOn(3), testing::UnorderedElementsAre("bread", "paper"));
    // The special group holds one item, which brings the counts down to [0, 1).
    EXPECT_THAT(WaresOn(4), testing::IsEmpty());
}

TEST_F(EconomyTest, AShopsGrowthSaturates) {
    // The common set already brings bread at the limit of int, so further growth or a second
    // restock would wrap to a negative count if it were added plainly.
    EXPECT_THAT(WaresOn(30), testing::ElementsAre("bread"));
    EXPECT_THAT(WaresOn(31), testing::ElementsAre("bread"));
    EXPECT_EQ(Inventory::Get("bazaar")->CountItem(Good("bread")), kMost);
}

TEST_F(EconomyTest, PricesRoundToEvenAndSpecialGoodsPayTriple) {
    const Exchange& bazaar = *Scene::Find<Exchange>();
    // Selling pays half: 5 gives 2.5 and 7 gives 3.5, which round to the even 2 and 4. Silk is in
    // the bazaar's special group and pays three times its 5.
    EXPECT_EQ(bazaar.GetSellCost(Good("bread")), 2);
    EXPECT_EQ(bazaar.GetSellCost(Good("meat")), 4);
    EXPECT_EQ(bazaar.GetSellCost(Good("silk")), 15);
}

TEST_F(EconomyTest, ResearchFollowsGameTimeAcrossASave) {
    const TechData* writing = TechData::Get("writing");
    TechManager::StartTechResearch(writing);
    // Half a second is about half of the research. The 2 seconds under the script pause must add
    // nothing, and 0.6 more pass the end.
    RunFor(0.5f);
    SaveAndLoad();
    Game().PauseScript(PauseReason::Exchange);
    RunFor(2);
    EXPECT_NEAR(TechManager::GetTechProgressPercent(writing), 0.5f, 0.05f);
    Game().UnpauseScript(PauseReason::Exchange);
    RunFor(0.6f);
    EXPECT_TRUE(TechManager::IsTechCompleted(writing));
    EXPECT_FALSE(TechManager::IsTechResearch(writing));
}

TEST_F(EconomyTest, CompletionCountsOnceAndBonusesMindReceiverAndTarget) {
    TechManager& research = *TechManager::Get();
    EXPECT_EQ(research.GetTechBonus(BonusType::GatherSpeed), 0);
    // The second round completes what is already complete, so doubled gold or bonuses would show
    // here.
    for (int round = 0; round < 2; ++round) {
        for (TechData* tech : TechData::tlist) research.CompleteTech(tech);
    }
    EXPECT_EQ(Colony().SData().GetQuantity("gold"), 900);
    const Selectable* bazaar = Selectable::Get("bazaar");
    // Without a receiver or target the bonuses add up to 1 + 2 + 4. The bazaar is no tower and
    // loses the 4; wood is not food and loses the 2 as well.
    EXPECT_EQ(research.GetTechBonus(BonusType::GatherSpeed), 7);
    EXPECT_EQ(research.GetTechBonus(BonusType::GatherSpeed, bazaar, nullptr, Good("meat")), 3);
    EXPECT_EQ(research.GetTechBonus(BonusType::GatherSpeed, bazaar, nullptr, Good("wood")), 1);
}

}  // namespace
}  // namespace Marrowvale
