/*
 * Checks who gets Escape, and who holds the pause, when windows, questions, story and walks
 * overlap. The tests open things by pointer and key, then read the panels and the game's pause to
 * see that one press takes away one thing and that the pause menu comes only when nothing is left
 * to close. Two more tests follow the story during a walk and under the help, and the last one
 * checks the way home in another colony.
 */
#include <functional>

#include "core/data/city_data.h"
#include "core/data/custom_datas.h"
#include "core/data/item_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/services/the_camera.h"
#include "core/services/the_controls.h"
#include "core/ui/item_slots.h"
#include "core/ui/select_panel.h"
#include "core/ui/the_ui.h"
#include "events/dialogue/dialogue_panel.h"
#include "events/event_trigger.h"
#include "interface/army/map_panel.h"
#include "interface/front/paged_panels.h"
#include "interface/hud/pause_menu.h"
#include "interface/panels/destroy_panel.h"
#include "interface/panels/zone_panel.h"
#include "interface/trade/shop_panel.h"
#include "play/interface/interface_playtest.h"
#include "world/construction/construction.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {
namespace {

bool IsWalking() {
    // A walk hides the whole interface, so its inactive root object is the sign of one.
    return !TheUI::Get()->Object().IsActive();
}

TEST_F(Interface, WindowsPiledOnACityMarketComeOffOneByOne) {
    const ShopPanel& market = *ShopPanel::Get();
    // One of everything, so that the market must offer at least as many slots to sell as there are
    // items.
    for (const ItemData* item : ItemData::GetAll()) Grant(item->id, 1);
    Click({"World", "地图"});
    Click(Label::Icon("cities/cairo").In(*MapPanel::Get()->Object().FindChild("Map")).Nth(0));
    Click({"Trade", "贸易"});
    const ItemData& ware = *market.buy_slots[0]->GetItem();
    // Both counts are taken after the grants, so the differences below come from the purchase
    // alone.
    const int held = Held(ware.id);
    const int coins = Held("coin");
    Click(Label::Icon("items/" + ware.id).In(*market.Object().FindChild("Wares")));
    Click({"BUY", "购买"});
    EXPECT_EQ(Held(ware.id), held + 1);
    // The city asks a quarter more than the trade cost: a ware of cost 8 takes 10 coins.
    EXPECT_EQ(Held("coin"), coins - ware.trade_cost * 5 / 4);
    EXPECT_GE(market.sell_slots.size(), ItemData::GetAll().size());

    // In open play this key starts a walk; over an open market it must do nothing.
    Press(Key::V);
    EXPECT_FALSE(IsWalking());
    Press(Key::Escape);  // the market, as its own close button would
    Wait(0.3f);
    EXPECT_FALSE(ShopPanel::IsAnyVisible() || TheGame::Get()->IsPaused());
    EXPECT_TRUE(MapPanel::Get()->IsVisible());
    Press(Key::Escape);  // then the map behind it
    EXPECT_FALSE(MapPanel::Get()->IsVisible() || PauseMenu::Get()->IsVisible());
    // With market and map gone, nothing is left for Escape to close, so this press reaches the
    // pause menu.
    Press(Key::Escape);
    EXPECT_TRUE(PauseMenu::Get()->IsVisible());
}

// What opens over play or over another window goes first, as its own close button would take it away.
TEST_F(Interface, EscapeTakesBackTheHelpAQuestionOrAGiftBeforeItPauses) {
    // Held as a Ref so that the end of the test can ask whether the building still exists.
    const Ref<Construction> trader = &Standing("trading_post");
    const MapPanel& map = *MapPanel::Get();
    const Vector3 clearing = Standing("pioneer_flag").Position() + Vector3{-4, 0, -15};
    Grant("silk", 5);
    const auto selection_shows = [] {
        return std::ranges::any_of(SelectPanel::GetAll(),
                                   [](const SelectPanel* panel) { return panel->IsVisible(); });
    };
    // Each row opens one thing and tells whether it is open. The order matters: the help is
    // reached through the pause menu, so nothing may be left open before it, "building" follows
    // the question asked from that same panel, and "gift" comes last because the map it leaves
    // open is what the final checks close.
    const struct {
        const char* what;
        std::function<void()> open;
        std::function<bool()> is_open;
    } windows[] = {
        {"ghost",
         [&] {
             PanTo(clearing);
             // Choosing the tool only hangs a ghost on the pointer. The next row goes one step
             // further and clicks the ground, which opens the zone's panel.
             Click(Label::Icon("bar/zone"));
         },
         [] { return TheControls::Get()->GetGhost() != nullptr; }},
        {"zone",
         [&] {
             Click(Label::Icon("bar/zone"));
             ClickAt(clearing);
         },
         [] { return ZonePanel::Get()->IsVisible(); }},
        {"steward",
         [&] {
             // Keeps the dialogue on screen for the test to handle; the loop below sets it back
             // after every row.
             reads_dialogue = true;
             EventTrigger::Get("lesson_orders")->TriggerImmediately();
             WaitUntil("his words", [] {
                 return DialoguePanel::Get()->IsVisible() && DialoguePanel::Get()->IsTextAnimCompleted();
             });
         },
         [] { return DialoguePanel::Get()->IsVisible(); }},
        {"help",
         [&] {
             // This Escape has nothing to close, so it opens the pause menu that holds the help
             // button. The loop's Escape must then leave neither the help nor the menu, and play
             // running.
             Press(Key::Escape);
             Click({"How to play", "游戏指南"});
         },
         [] { return HelpPanel::Get()->IsVisible(); }},
        {"demolition",
         [&] {
             ClickAt(trader->Position());
             Click({"Demolish", "拆除"});
         },
         [] { return DestroyPanel::Get()->IsVisible(); }},
        // The question taken back, the panel that asked it is still open.
        {"building", [&] { ClickAt(trader->Position()); }, selection_shows},
        {"gift",
         [&] {
             Click({"World", "地图"});
             Click(Label::Icon("cities/damascus").In(*map.Object().FindChild("Map")).Nth(0));
             Click({"Send a gift", "赠礼"});
         },
         [&] { return map.gift_group->IsActive(); }},
    };
    for (const auto& window : windows) {
        SCOPED_TRACE(window.what);
        window.open();
        Wait(0.3f);
        ASSERT_TRUE(window.is_open());
        // Compared as a string_view because two plain char pointers would compare addresses, not
        // text.
        if (window.what == std::string_view("help")) {
            EXPECT_TRUE(TheGame::Get()->IsPaused()) << "play waits while it is read";
        }
        if (window.what == std::string_view("building")) Shot("building_panel");
        Press(Key::Escape);
        Wait(0.3f);
        EXPECT_FALSE(window.is_open());
        // The press that closed the window must not also count as a request to pause.
        EXPECT_FALSE(PauseMenu::Get()->IsVisible() || TheGame::Get()->IsPaused());
        if (window.what == std::string_view("building")) Shot("building_panel_closed");
        reads_dialogue = false;
    }
    EXPECT_TRUE(trader) << "taking the question back keeps the building";
    EXPECT_TRUE(map.IsVisible()) << "the map that the gift was chosen on stays open";
    // The map is still open from the gift row, so it takes this press and only the next one
    // pauses.
    Press(Key::Escape);
    EXPECT_FALSE(map.IsVisible() || PauseMenu::Get()->IsVisible());
    Press(Key::Escape);
    EXPECT_TRUE(PauseMenu::Get()->IsVisible());
}

TEST_F(Interface, TheColonyGoesOnDuringAWalkAndCallsThePlayerBack) {
    Press(Key::V);
    ASSERT_TRUE(IsWalking());
    // Finished while the interface is hidden; its notice is looked for further down, once the
    // player is back.
    TechManager::Get()->CompleteTech(TechData::Get("tech_masonry"));
    Grant("food_water", 2000);
    WaitFrames(2);
    // The granted water has to show in this value within two frames, which tells that the colony
    // is still being reckoned during the walk.
    EXPECT_EQ(SaveData::Get()->GetCustomInt(CustomDatas::ENVIRONMENT_VALUE), 100);

    reads_dialogue = true;
    EventTrigger::Get("weary_pilgrim")->TriggerImmediately();
    WaitFor(Label::Containing("a stranger at the gate", "来了个生人"), 2);
    // The story needs an answer, so its arrival alone must end the walk; no key is pressed here.
    EXPECT_FALSE(IsWalking());
    WaitFor(Label::Containing("has been researched", "研制成功"), 1);
    Shot("called_back");
}

// How to play, read while the story waits for an answer, lets go of its own pause alone when it closes.
TEST_F(Interface, HowToPlayReadWhileTheStoryWaitsLeavesPlayHeld) {
    reads_dialogue = true;
    EventTrigger::Get("weary_pilgrim")->TriggerImmediately();
    WaitFor(Label::Containing("a stranger at the gate", "来了个生人"), 2);
    // The menu is opened by its button, since Escape would go to the dialogue first.
    Click(Label::Icon("bar/menu"));
    Click({"How to play", "游戏指南"});
    Wait(0.3f);
    Shot("help_over_story");
    Click(Label::Icon("ui/close").In(*HelpPanel::Get()));
    // Read after the help has closed. Exact equality a second later means that the clock has not
    // moved at all, so closing the help did not release the story's pause.
    const float hour = SaveData::Get()->day_time;
    Wait(1);
    EXPECT_TRUE(DialoguePanel::Get()->IsVisible());
    EXPECT_EQ(SaveData::Get()->day_time, hour) << "the story still holds play";
    Shot("story_after_help");

    // From here the dialogue no longer waits for the test, and any hour later than the frozen one
    // shows that play has resumed.
    reads_dialogue = false;
    WaitUntil("play to go on once the story is answered", [&] { return SaveData::Get()->day_time > hour; });
}

TEST_F(Interface, HomeFindsTheColonyWhereverItLies) {
    // Replaces the colony that the fixture started, so a home position fixed to the first colony
    // would fail here.
    Start("Colony_Cairo");
    const Vector3 diwan = Standing("diwan").Position();
    // Aims 40 and 30 units off, 50 in a straight line, so the camera must really travel to end
    // within 1 unit of the diwan.
    PanTo(diwan + Vector3{-40, 0, -30});
    Click({"Home", "主城"});
    EXPECT_LT(Distance(TheCamera::Get()->GetTargetPos(), diwan), 1);
}

}  // namespace
}  // namespace Marrowvale
