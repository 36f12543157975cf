/*
 * Buys, sells and researches through the trade windows and checks each deal against the global
 * inventory. A visit follows one path: a colonist is selected, a click on the building sends him
 * there, and the window opens when he arrives, so the tests wait for it before clicking. Counts
 * are read just before a deal and compared as exact differences after it. Later tests follow the
 * days between draws at the library, the reasons why a research is closed, and how Escape ends a
 * visit.
 */
#include <fmt/core.h>

#include "core/data/item_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/ui/amount_slots.h"
#include "core/ui/select_panel.h"
#include "core/ui/tooltip_box.h"
#include "interface/army/barrack_panel.h"
#include "interface/hud/pause_menu.h"
#include "interface/trade/buy_tech_panel.h"
#include "interface/trade/exchange_panel.h"
#include "interface/trade/shop_panel.h"
#include "interface/trade/tech_panel.h"
#include "platform/base/enum_names.h"
#include "platform/base/language.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "play/interface/interface_playtest.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {
namespace {

Label OnShelf(const Component& window, const char* shelf, const std::string& item) {
    // A good can lie among the wares and in the player's stock at once, so the shelf decides
    // whether a click buys or sells.
    return Label::Icon("items/" + item).In(*window.Object().FindChild(shelf));
}

TEST_F(Interface, AColonistBuysAndSellsAtTheTrader) {
    const ShopPanel& shop = *ShopPanel::Get();
    // The click on the building below is an order to go there only while a colonist is selected;
    // without one it opens the building's own panel.
    SelectColonist();
    ClickAt(Standing("trading_post").Position());
    WaitUntil("the trader's window", ShopPanel::IsAnyVisible);
    EXPECT_TRUE(TheGame::Get()->IsPaused());
    WaitFor(Label::Containing("change the amount by ten", "每次增减十件").In(shop));
    Shot("trader_hint");

    const int coins = Held("coin");
    const int stone = Held("stone");
    ClickTwice(OnShelf(shop, "Wares", "stone"));
    EXPECT_FALSE(Sees({"BUY", "购买"})) << "the second click takes the choice back";
    Click(OnShelf(shop, "Wares", "stone"));
    // The amount starts at 1 and the button adds ten, so 11 stones are bought at 4 coins each, 44
    // in all.
    Click(Label::Icon("ui/plus").In(shop));
    Wait(0.2f);
    Shot("trader");
    Click({"BUY", "购买"});
    EXPECT_EQ(Held("stone"), stone + 11);
    EXPECT_EQ(Held("coin"), coins - 11 * 4);

    Click(OnShelf(shop, "Stock", "spear"));
    Click({"SELL", "售卖"});
    EXPECT_EQ(Held("spear"), 0);
    // The spear brings 35, which leaves the purse 9 coins below where it began: 44 out, 35 in.
    EXPECT_EQ(Held("coin"), coins - 11 * 4 + 35);
    EXPECT_FALSE(Sees({"SELL", "售卖"})) << "the good that moved up must not be selected in its place";

    Click(Label("Food", "食物").In(shop));
    Wait(0.2f);
    // The choice of a kind of goods filters the shelf, so stone must vanish while food is shown.
    EXPECT_FALSE(Sees(OnShelf(shop, "Wares", "stone")));
    Close(shop);
    EXPECT_FALSE(TheGame::Get()->IsPaused());
}

TEST_F(Interface, TheAmountToTradeAnswersTheKeysThatTheWindowNamesAndRepeatsWhileHeld) {
    const ShopPanel& shop = *ShopPanel::Get();
    Grant("wood", 1000);
    SelectColonist();
    ClickAt(Standing("trading_post").Position());
    WaitUntil("the trader's window", ShopPanel::IsAnyVisible);
    Click(OnShelf(shop, "Stock", "wood"));
    // Reads the number as the player sees it, after a short wait for the text to catch up with the
    // key.
    const auto amount = [&] {
        Wait(0.2f);
        return std::stoi(shop.shop_item_quantity->quantity->GetText());
    };

    // The steps build on each other from the starting amount of 1: 11, 21, 11 and back to 1. Both
    // plus keys and both minus keys are covered.
    const struct {
        Key key;
        int then;
    } steps[] = {{Key::Equals, 11}, {Key::KeypadPlus, 21}, {Key::Minus, 11}, {Key::KeypadMinus, 1}};
    for (const auto& [key, then] : steps) {
        Press(key);
        EXPECT_EQ(amount(), then) << EnumName(key);
    }
    Hold(Key::Equals, 1.5f);
    // More than 150 from 1 takes at least fifteen steps of ten in a second and a half, far more
    // than single presses would give.
    EXPECT_GT(amount(), 150) << "a held key goes on, and faster";
    // Held long past the bottom, the amount must stop at 1. This also resets it for the mouse
    // below.
    Hold(Key::KeypadMinus, 2);
    EXPECT_EQ(amount(), 1);

    // 600 to sell is a few seconds' hold of the button, by mouse or by finger.
    const Vector2 plus = Reach(Label::Icon("ui/plus").In(shop));
    MoveMouse(plus);
    MouseDown();
    // The button stays down during the wait, so only repetition can carry the amount from 1 past
    // 600 within 4 seconds. The 1000 wood granted above leaves room for it.
    WaitUntil(
        "600 more by mouse", [&] { return shop.shop_item_quantity->item_num > 600; }, 4);
    MouseUp();
    const int by_mouse = amount();
    Shot("trade_held");
    // Brings the amount down again, so that the finger has to do the whole climb itself and cannot
    // pass on what the mouse left.
    Hold(Key::Minus, 3);
    Input::Inject::FingerDown(1, plus);
    WaitUntil(
        "600 more by finger", [&] { return shop.shop_item_quantity->item_num > 600; }, 4);
    // The same finger number as in the press, or the touch would stay down.
    Input::Inject::FingerUp(1);
    EXPECT_GT(amount(), 600);

    const int wood = Held("wood");
    // Read before the sale, since selling may change what the window shows.
    const int sold = amount();
    Click({"SELL", "售卖"});
    EXPECT_EQ(Held("wood"), wood - sold);
    EXPECT_GT(by_mouse, 600);
}

TEST_F(Interface, TheBazaarPaysTripleForSpecialGoodsAndRefreshesForFree) {
    const ExchangePanel& bazaar = *ExchangePanel::Get();
    const Vector3 site = Raise("bazzar", {-4, 0, -15}).Position();
    Grant("silk", 5);
    SelectColonist();
    ClickAt(site);
    WaitUntil("the bazaar's window", ExchangePanel::IsAnyVisible);

    const int coins = Held("coin");
    Click(OnShelf(bazaar, "Stock", "silk"));
    // Ten more than 1 would be 11, but there are only 5 silk, so the amount stops at 5.
    Click(Label::Icon("ui/plus").In(bazaar));
    Wait(0.2f);
    Shot("bazaar");
    Click({"SELL", "售卖"});
    Click(OnShelf(bazaar, "Wares", "wood"));
    Click({"BUY", "购买"});
    // 5 silk at 30 bring 150 and the wood costs 2, so the purse is up by 148. The same sum after
    // the refresh shows that the new wares cost nothing.
    EXPECT_EQ(Held("coin"), coins + 5 * 30 - 2);

    // A copy, not a reference, because the refresh changes the inventory it is compared with.
    const std::vector<ItemSet> wares = Standing("bazzar").GetComponent<Inventory>()->GetItems();
    Click({"Look for other wares", "刷新货品"});
    Wait(0.2f);
    EXPECT_NE(Standing("bazzar").GetComponent<Inventory>()->GetItems(), wares);
    EXPECT_EQ(Held("coin"), coins + 5 * 30 - 2);
    Close(bazaar);
    EXPECT_FALSE(TheGame::Get()->IsPaused());
}

TEST_F(Interface, ATreatiseIsDrawnAtTheLibraryAndResearched) {
    const BuyTechPanel& library = *BuyTechPanel::Get();
    const TechPanel& research = *TechPanel::Get();
    const Vector3 site = Raise("library", {-4, 0, -15}).Position();
    Grant("coin", 1000);
    Grant("paper", 40);
    SelectColonist();
    ClickAt(site);
    WaitUntil("the library's window", BuyTechPanel::IsAnyVisible);
    // An offer is found on the shelf by the icon of the first item it is made from, so the third
    // offer needs at least one such item.
    Click(OnShelf(library, "Offer", research.random_tech[2].tech->craft_items[0].item->id));
    Shot("library");
    Click({"Draw Tech", "抽取科技"});
    EXPECT_TRUE(Sees(Label::Containing("Gain", "获得")));
    EXPECT_FALSE(CanClick({"Draw Tech", "抽取科技"}));
    // The wait begins with the draw itself: 3 days now, 1 after two midnights, and a new draw
    // after the third.
    EXPECT_TRUE(Sees({"Days to a new draw: 3", "刷新剩余天数：3"}));
    Close(library);

    // The days of the wait go by with the window shut.
    PassMidnight();
    PassMidnight();
    // The colonist was never deselected, so a click on the library sends him in again.
    ClickAt(site);
    WaitUntil("the library's window", BuyTechPanel::IsAnyVisible);
    Wait(0.3f);
    Shot("library_wait");
    EXPECT_TRUE(Sees({"Days to a new draw: 1", "刷新剩余天数：1"}));
    EXPECT_FALSE(CanClick({"Draw Tech", "抽取科技"}));
    Close(library);
    PassMidnight();
    ClickAt(site);
    WaitUntil("the library's window", BuyTechPanel::IsAnyVisible);
    EXPECT_TRUE(CanClick({"Draw Tech", "抽取科技"}));
    Close(library);

    // After the draw, the drawn treatise is the offer for which HasCraftCost holds. Beginning the
    // research uses that up, which is why the same call must return false at the end.
    const auto drawn = std::ranges::find_if(research.random_tech,
                                            [](const TechSet& offer) { return offer.tech->HasCraftCost(); });
    ASSERT_NE(drawn, research.random_tech.end());
    const TechData* tech = drawn->tech;
    Click({"Research", "研究"});
    Wait(0.3f);
    Shot("crafts");
    Click({"Sciences", "高级科技"});
    Click(Label::Exactly(tech->GetTitle()).In(research));
    Click({"Begin research", "开始研究"});
    // Research takes time, so play is left to run before any progress is asked for.
    Wait(20);
    Shot("sciences");
    EXPECT_GT(TechManager::GetTechProgress(tech), 0);
    EXPECT_FALSE(tech->HasCraftCost());
    EXPECT_FALSE(Sees({"Begin research", "开始研究"}));
}

TEST_F(Interface, EachCostOfAResearchIsNamedAndTheWindowSaysWhatIsMissing) {
    const TechPanel& research = *TechPanel::Get();
    const TechData& masonry = *TechData::Get("tech_masonry");
    const ItemData& clay = *ItemData::Get("clay");
    const ItemData& stone = *ItemData::Get("stone");
    // Set rather than granted, so that the amount is 5 whatever the colony began with, too little
    // for this research.
    SaveData::Get()->GetGlobalInventory().SetItem("clay", 5);
    Click({"Research", "研究"});
    Click(Label::Exactly(masonry.GetTitle()).In(research));
    // Matched exactly: the line must name clay and nothing else, so the other costs have to be
    // covered.
    WaitFor(Label::Exactly(Localize("Missing: ", "缺少资源：") + clay.GetTitle()).In(research));
    EXPECT_FALSE(CanClick({"Begin research", "开始研究"}));

    // The mouse that rests on a cost names its good, and a tap does until the next press anywhere.
    const auto named = [](const ItemData& good) {
        return Label::Exactly(good.GetTitle()).In(*TooltipBox::Get());
    };
    // The title appears on the card and again in the details, so the first match is taken.
    const Label elsewhere = Label::Exactly(masonry.GetTitle()).In(research).Nth(0);  // its card
    MoveMouse(Reach(Label::Icon("items/clay").In(research)));
    // The name comes only after the mouse has rested for a moment.
    Wait(0.8f);
    Shot("research_named");
    EXPECT_TRUE(Sees(named(clay)));
    MoveMouse(Reach(elsewhere));
    Wait(0.2f);
    EXPECT_FALSE(Sees(named(clay)));
    Tap(Label::Icon("items/stone").In(research));
    // Much longer than the name takes to go when the mouse leaves, so a tapped name is seen to
    // stay until the next press.
    Wait(1);
    EXPECT_TRUE(Sees(named(stone)));
    Tap(elsewhere);
    Wait(0.2f);
    EXPECT_FALSE(Sees(named(stone)));

    Grant("clay", 100);
    // The window stays open while the stock grows to 105 clay, so it has to notice the change by
    // itself.
    WaitUntil(
        "the research to be open",
        [&] {
            return CanClick({"Begin research", "开始研究"});
        },
        2);
    EXPECT_FALSE(Sees(Label::Containing("Missing: ", "缺少资源：").In(research)));

    const TechData& reckoning = *TechData::Get("tech_mathematical_statistic");
    Click({"Sciences", "高级科技"});
    Click(Label::Exactly(reckoning.GetTitle()).In(research));
    // This one is held back by another technology, not by goods, and the window must name which.
    WaitFor(Label::Containing(Localize("Needs: ", "需要：") + TechData::Get("tech_commerce")->GetTitle())
                .In(research));
    Shot("research_needs");
}

TEST_F(Interface, EscapeEndsAVisitAsTheCloseButtonDoesAndOnlyThenPauses) {
    // An offset of zero marks a building that the colony already has; the others are raised at
    // their offset, spread out so that they do not overlap.
    const struct {
        const char* building;
        Vector3 offset;  // from the flag, for those that are raised
        bool (*is_open)();
    } visits[] = {
        {"trading_post", {}, ShopPanel::IsAnyVisible},
        {"bazzar", {-4, 0, -15}, ExchangePanel::IsAnyVisible},
        {"barrack", {8, 0, -18}, BarrackPanel::IsAnyVisible},
        {"library", {-14, 0, -22}, BuyTechPanel::IsAnyVisible},
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.building);
        const bool standing = visit.offset == Vector3{};
        // Selected anew for each visit, so that the click sends somebody whatever the last round
        // left behind.
        SelectColonist();
        ClickAt(standing ? Standing(visit.building).Position()
                         : Raise(visit.building, visit.offset).Position());
        WaitUntil("its window", visit.is_open);
        Press(Key::Escape);
        Wait(0.3f);
        Shot(fmt::format("{}_closed", visit.building));
        EXPECT_FALSE(visit.is_open());
        // Closing the window must give back the pause it held and must not open the menu with the
        // same press.
        EXPECT_FALSE(PauseMenu::Get()->IsVisible() || TheGame::Get()->IsPaused());
    }
    const auto selection_shows = [] {
        return std::ranges::any_of(SelectPanel::GetAll(),
                                   [](const SelectPanel* panel) { return panel->IsVisible(); });
    };
    // An ASSERT, because with no panel open the next press would already pause and the checks
    // after it would mean nothing.
    ASSERT_TRUE(selection_shows()) << "the panel of the colonist who went";
    Press(Key::Escape);
    Wait(0.3f);
    EXPECT_FALSE(selection_shows() || PauseMenu::Get()->IsVisible());
    // The window went first and the selection second, so only now is there nothing left to close.
    Press(Key::Escape);
    EXPECT_TRUE(PauseMenu::Get()->IsVisible() && TheGame::Get()->IsPaused());
}

}  // namespace
}  // namespace Marrowvale
