/*
 * Checks trade from two sides: the stock and prices a city market works out, and the exchange and
 * technology windows that move goods in a running game. The market tests build a CityMarket
 * directly from data. The window tests start a game on a small scene, act through panel methods
 * and slots, and read the result from the shared inventory, the saved game or the panel's text.
 * Objects in the scene are looked up again after a save and load.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/data/city_data.h"
#include "core/data/tech_data.h"
#include "core/game/game_pattern.h"
#include "core/ui/amount_slots.h"
#include "core/ui/item_slots.h"
#include "interface/trade/buy_tech_panel.h"
#include "interface/trade/city_market.h"
#include "interface/trade/exchange_panel.h"
#include "interface/trade/tech_panel.h"
#include "platform/ui/text.h"
#include "support/game_fixture.h"
#include "world/economy/inventory.h"
#include "world/economy/trader.h"
#include "world/research/tech.h"

namespace Marrowvale {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();

using CityMarketTest = GameFixture;

TEST_F(CityMarketTest, StockGrowsWithGoodwillAndPricesAreTruncated) {
    StartGame(R"(
GroupData: {common: {}}
ItemData: {silk: {trade_cost: 10}, myrrh: {CityPosibility: -1}, wood: {groups: [common]}}
CityData: {town: {loot_items: {silk: 1, myrrh: 1}}}
)");
    // The town's stock is silk from its loot and wood from the common group; myrrh is in the loot
    // too, but its CityPosibility of -1 keeps it out, which leaves two wares.
    ItemData* silk = ItemData::Get("silk");
    ItemData* wood = ItemData::Get("wood");
    const auto visit = [](int relationship, bool own = false) {
        return CityMarket(
            *CityData::Get("town"),
            {.common_group = GroupData::Get("common"), .relationship = relationship, .own = own});
    };
    // Each case holds the goodwill, the silk counts that may occur and the wood counts that may
    // occur.
    const std::tuple<int, std::set<int>, std::set<int>> cases[] = {
        {0, {1}, {2, 3}}, {7, {1}, {2}}, {100, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}}};
    for (const auto& [relationship, own_goods, common_goods] : cases) {
        std::set<int> silks;
        std::set<int> woods;
        // Stock is drawn at random, and the sets must match exactly, so there must be enough
        // visits for each count to turn up. With ten equally likely counts, one given count is
        // missed in 200 visits with a chance of 0.9^200, under one in a billion.
        for (int i = 0; i < 200; ++i) {
            const CityMarket market = visit(relationship);
            ASSERT_EQ(market.Wares().size(), 2u);
            silks.insert(market.CityCountItem(silk));
            woods.insert(market.CityCountItem(wood));
        }
        EXPECT_EQ(silks, own_goods);
        EXPECT_EQ(woods, common_goods);
    }

    CityMarket market = visit(0);
    EXPECT_EQ(market.BuyCost(silk), 12);
    EXPECT_EQ(visit(0, true).BuyCost(silk), 6);
    EXPECT_EQ(market.SellCost(wood), 0);
    // Silk starts at 1 here, so the -1 takes the last piece, and the 5 handed in afterwards must
    // not put it back among the wares.
    market.Receive(silk, -1);
    market.Receive(silk, 5);
    EXPECT_EQ(market.Wares().size(), 1u);
}

/// The shipped windows, without the land around them.
class TradeWindowsTest : public GameFixture {
protected:
    TradeWindowsTest() {
        // The scene has to be provided before NewGame asks for it by name. The carpets number
        // 2147483647, the largest int, so that a price times that amount can overflow.
        Resources::Provide("scenes/windows.yaml", R"(
children:
  Game: {extends: rigs/game}
  Stock: {Inventory: {}}
  Bazaar:
    UniqueID: {uid: bazaar}
    Exchange: {currency: coin, CitySpecialGroup: city_special}
    Inventory: {global: false, starting_items: {book: 5, carpet: 2147483647}}
  Library: {Tech: {required_items: {coin: 10}}}
)");
        TheGame::NewGame("trade", "windows");
        RunFor(0.1f);
    }

    // Finds the Tech on each call instead of keeping it, so it can be used on both sides of a
    // SaveAndLoad.
    static std::vector<std::string> Offer() {
        std::vector<std::string> ids;
        for (const TechSet& entry : Scene::Find<Tech>()->random_tech) ids.push_back(entry.tech->id);
        return ids;
    }
};

TEST_F(TradeWindowsTest, AnOverflowingTotalIsNeitherFreeNorNegative) {
    ExchangePanel& panel = *ExchangePanel::Get();
    InventoryData& colony = Saved().GetGlobalInventory();
    // Emitting the click chooses the slot first; the amount is then written straight into the
    // panel, past any limit its controls might set.
    const auto trade_all = [&](ShopSlot* slot) {
        slot->onClick.Emit(slot);
        panel.shop_item_quantity->item_num = kMost;
        panel.OnClickBuy();
    };
    colony.SetItem("coin", kMost);
    Scene::Find<Exchange>()->OpenTrade();
    ASSERT_EQ(panel.buy_slots[0]->GetItem()->id, "carpet") << "books wait for their technology";
    // A total that wrapped round to a small or negative number would hand over the carpets for
    // next to nothing, so the purchase must not happen at all.
    trade_all(panel.buy_slots[0]);
    EXPECT_EQ(colony.GetQuantity("carpet"), 0);

    colony.SetItem("coin", 5);
    colony.SetItem("carpet", kMost);
    // The inventory was changed without the panel, so the slots are refreshed before the first one
    // is sold from.
    panel.RefreshPanel();
    trade_all(panel.sell_slots[0]);
    // The proceeds come on top of 5 coins, and the sum has to stop at the largest int instead of
    // wrapping.
    EXPECT_EQ(colony.GetQuantity("coin"), kMost);
}

TEST_F(TradeWindowsTest, TheOfferLastsAndAnUnknownEntryIsReplacedByAnUnusedOne) {
    const std::vector<std::string> before = Offer();
    Saved().techRandom[0]->RandomTechId = "tech_of_another_game";
    SaveAndLoad();
    const std::vector<std::string> after = Offer();
    // The set drops duplicates, so its full size shows that the replacement differs from the
    // offers that were kept.
    EXPECT_EQ(std::set(after.begin(), after.end()).size(), SaveData::kTechOffers);
    EXPECT_TRUE(std::equal(before.begin() + 1, before.end(), after.begin() + 1));

    Saved().SetCustomInt(kGamePatternKey, static_cast<int>(GamePattern::TradeTycoonPattern));
    SaveAndLoad();
    EXPECT_EQ(Offer().size(), 5u);
}

TEST_F(TradeWindowsTest, ADrawIsFollowedByThreeDaysThatPassAlsoWhileTheWindowIsShut) {
    BuyTechPanel& panel = *BuyTechPanel::Get();
    Tech& library = *Scene::Find<Tech>();
    const auto countdown = [&] {
        library.OpenTrade();
        RunFor(0.2f);
        return panel.refresh_day->GetText();
    };
    library.OpenTrade();
    EXPECT_FALSE(panel.CanSell());
    Inventory::GetGlobalData().AddItem("coin", 100);
    panel.OnClickBuy();
    panel.OnClickBuy();
    // One draw costs 10 of the 100 coins and brings one item, so 90 + 1 = 91; the second click
    // must change nothing.
    EXPECT_EQ(Inventory::GetGlobalData().GetTotal(), 91);
    EXPECT_EQ(countdown(), "Days to a new draw: 3");

    const int drawn_on = Saved().day;
    // After one day 3 - 1 = 2 are left; after five the count stays at 0 and does not go down to
    // -2.
    for (const auto& [passed, shown] :
         {std::pair{1, "Days to a new draw: 2"}, {5, "Days to a new draw: 0"}}) {
        library.CloseTrade();
        Saved().day = drawn_on + passed;
        RunFor(0.2f);
        EXPECT_EQ(countdown(), shown);
    }
    EXPECT_TRUE(panel.CanSell());

    panel.OnClickBuy();
    EXPECT_FALSE(panel.CanSell());
    SaveAndLoad();
    Scene::Find<Tech>()->OpenTrade();
    EXPECT_TRUE(BuyTechPanel::Get()->CanSell()) << "the wait is not saved";
}

}  // namespace
}  // namespace Marrowvale
