/*
 * Checks the parts of the interface that stay on screen or list the whole town: clock, countdown,
 * environment meter, stock strip, quests, health bars, message log and the work and economy
 * overviews. A test usually writes stock, needs or the day straight into the game, waits a few
 * frames or seconds, and reads the widgets back. Tests that need steady numbers pause with the
 * space key or silence the story events first. Panels refresh and reorder themselves, so small
 * helpers look their lines up again on each use.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "army/soldiers/soldier.h"
#include "army/soldiers/soldier_manager.h"
#include "core/data/city_data.h"
#include "core/data/custom_datas.h"
#include "core/data/item_data.h"
#include "core/data/quest_data.h"
#include "core/data/spawn_data.h"
#include "core/data/unit_data.h"
#include "core/game/game_pattern.h"
#include "core/services/the_camera.h"
#include "core/ui/bars.h"
#include "core/ui/craft_slot.h"
#include "core/ui/message_panel.h"
#include "events/event_manager.h"
#include "interface/hud/game_ui.h"
#include "interface/hud/hp_bar.h"
#include "interface/hud/inventory_ui.h"
#include "interface/hud/quest_ui.h"
#include "interface/overviews/economy_panel.h"
#include "interface/overviews/work_panel.h"
#include "interface/panels/build_menu.h"
#include "platform/base/language.h"
#include "platform/input/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/interface/interface_playtest.h"
#include "units/colonists/colonist_attribute.h"
#include "units/colonists/colonist_manager.h"
#include "units/combat/destructible.h"
#include "world/buildings/bonus_aura.h"
#include "world/construction/construction.h"
#include "world/production/gatherable.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {
namespace {

const LocalText kWork{"Work", "工作"};
const LocalText kEconomy{"Economy", "经济"};
const LocalText kIdle{"Idle", "空闲"};
const LocalText kPaused{"Paused", "已暂停"};

// Finds a component anywhere below the Hud object. The result is dereferenced without a check, so
// the part must exist in the scene.
template <class T>
T& HudPart() {
    return *Scene::FindNamed("Hud")->GetComponentInChildren<T>();
}

/// For a test that jumps in time or counts things: the story would send raiders, gifts and quests.
void SilenceStory() {
    EventManager::Get()->SetEnabled(false);
}

// Sets the amount outright, where Grant adds to what is there.
void SetStock(std::string_view item, int quantity) {
    SaveData::Get()->GetGlobalInventory().SetItem(item, quantity);
}

// With the same value for everyone, the average of the town equals that value too.
void SetEveryonesNeed(AttributeType need, float value) {
    for (Colonist* colonist : Colonist::GetAll()) colonist->GetAttributes()->SetAttribute(need, value);
}

// Gives null while nobody is at work on the job, so WaitUntil can use the pointer itself as its
// condition.
Colonist* FindWorking(std::string_view job) {
    return FindFirst(Colonist::GetAll(),
                     [job](const Colonist& one) { return one.IsWorking() && one.GetWork()->id == job; });
}

// Needs the colonist to have a line in the work overview, as the result is dereferenced at once.
// Lines pass from one colonist to another, so look the line up each time and do not keep it.
WorkLine& LineOf(const Colonist* colonist) {
    return *FindFirst(WorkPanel::Get()->Object().GetComponentsInChildren<WorkLine>(),
                      [colonist](const WorkLine& line) { return line.colonist.Get() == colonist; });
}

TEST_F(Interface, SpeedKeysAndButtonsAgree) {
    const GameUI& clock = *GameUI::Get();
    // Compares the game's own multiplier with the caption, the paused notice and the highlights,
    // of which exactly one may be lit.
    const auto expect_speed = [&](int speed, int button) {
        WaitFrames(3);
        EXPECT_EQ(TheGame::Get()->GetSpeedMultiplier(), static_cast<float>(speed));
        EXPECT_EQ(clock.multiplier->GetText(), "X" + std::to_string(speed));
        EXPECT_EQ(Sees(kPaused), speed == 0);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(clock.speedButtonsActiveBG[i]->IsActive(), i == button);
    };
    expect_speed(1, 1);
    // Speed and button index part ways at the top: key 3 gives speed 4 on button 3. Space stops
    // the game, and a second press brings back the speed from before, here 2.
    for (const auto& [key, speed, button] : {std::tuple{Key::Digit3, 4, 3},
                                             {Key::Digit1, 1, 1},
                                             {Key::Digit2, 2, 2},
                                             {Key::Space, 0, 0},
                                             {Key::Space, 2, 2}}) {
        Press(key);
        expect_speed(speed, button);
    }
    for (const auto& [speed, button] : {std::pair{1, 1}, {2, 2}, {4, 3}, {0, 0}}) {
        // The icons are named by speed, so the fastest button is found as speed_4. The game is
        // left paused at the end of this loop.
        Tap(Label::Icon("ui/speed_" + std::to_string(speed)));
        expect_speed(speed, button);
    }

    SaveData::Get()->day_time = 6.08f;
    Wait(0.2f);
    // 0.08 of an hour is 4.8 minutes, which the clock cuts down to 4. The time is set while the
    // game is paused, so it cannot move on before it is read.
    EXPECT_EQ(clock.time->GetText(), "6:04");
    Shot("paused");
    Press(Key::Space);
    // The pause came from a button this time, and the space key must still return to the speed
    // before it.
    expect_speed(4, 3);
}

TEST_F(Interface, EscapeClosesAnOverviewBeforeItPauses) {
    for (const auto& [button, window] :
         {std::pair<LocalText, UIPanel*>{kWork, WorkPanel::Get()}, {kEconomy, EconomyPanel::Get()}}) {
        Click(button);
        ASSERT_TRUE(window->IsVisible());
        Press(Key::Escape);
        WaitFrames(2);
        EXPECT_FALSE(window->IsVisible());
        // One press may do only one thing: with a window open it closes that and leaves the game
        // running. The loop below presses again with nothing open, which pauses and then resumes.
        EXPECT_FALSE(TheGame::Get()->IsPaused());
    }
    for (const bool paused : {true, false}) {
        Press(Key::Escape);
        Wait(0.3f);
        EXPECT_EQ(TheGame::Get()->IsPaused(), paused);
    }
}

TEST_F(Interface, TheCountdownRunsOnlyInTowerDefence) {
    EXPECT_FALSE(GameUI::Get()->tower_pattern->IsActive());
    SaveData::Get()->SetCustomInt(kGamePatternKey, static_cast<int>(GamePattern::TowerDefensePattern));
    SaveData::Get()->day = 2;
    // Pattern and day go through a save and a load, so the countdown has to come up from saved
    // data alone.
    ASSERT_TRUE(TheGame::Get()->Save() && TheGame::Load());
    Wait(0.5f);
    SilenceStory();

    const LocalText before{"Attack in", "进攻倒计时："};
    const LocalText during{"Still to come:", "剩余进攻次数："};
    const LocalText last{"The final battle!", "大决战！"};
    const LocalText days{"days", "日"}, day_left{"day", "日"}, waves{"waves", "次"};
    const Text& number = *GameUI::Get()->count_down;
    const Text& unit = *GameUI::Get()->time_name;
    // The first attack falls on day 14, so day 2 shows 12 and day 13 shows 1 with the singular
    // unit. From then on the count fits (50 - day) / 2 rounded down: 18 on day 14, 17 on both 15
    // and 16, and 0 on day 49.
    for (const auto& [day, caption, count, counted] : {std::tuple{2, before, "12", days},
                                                       {13, before, "1", day_left},
                                                       {14, during, "18", waves},
                                                       {15, during, "17", waves},
                                                       {16, during, "17", waves},
                                                       {49, during, "0", waves},
                                                       {50, last, "", waves}}) {
        SaveData::Get()->day = day;
        WaitFrames(2);
        EXPECT_TRUE(Sees(caption)) << day;
        // A hidden number counts as empty text, which is what day 50 expects. The unit is not
        // compared that day, as it has no number to go with.
        EXPECT_EQ(number.Object().IsActive() ? number.GetText() : "", count) << day;
        if (day < 50) {
            EXPECT_EQ(unit.GetText(), Localize(counted.en, counted.zh)) << day;
        }
        if (day == 14) Shot("countdown");
    }
    SaveData::Get()->day = 51;
    WaitFrames(2);
    EXPECT_FALSE(Sees(before) || Sees(last)) << "nothing is left to count down to";
}

TEST_F(Interface, TheEnvironmentMeterLimitsTheWells) {
    SilenceStory();
    // Paused, so that the amount of water stays at what each step sets.
    Press(Key::Space);
    const GameUI& meter = *GameUI::Get();
    const ConstructionData& well = *ConstructionData::Get("well");
    // Sets the water, then checks the text, the saved value, the limit on wells and the colour of
    // the bar together, as all four follow from the same value.
    const auto expect_meter = [&](int water, int value, int wells, const Sprite* fill) {
        SetStock("food_water", water);
        WaitFrames(2);
        EXPECT_EQ(meter.value_text->GetText(), std::to_string(value) + " / 100");
        EXPECT_EQ(SaveData::Get()->GetCustomInt(CustomDatas::ENVIRONMENT_VALUE), value);
        EXPECT_EQ(well.build_limit, wells);
        EXPECT_EQ(meter.progress->fill->GetSprite(), fill);
    };
    // The limits fit one well for each full 20 points: 100 allows 5, 40 allows 2, 25 allows 1 and
    // 10 allows none.
    expect_meter(4000, 100, 5, meter.high_sprite);
    expect_meter(300, 40, 2, meter.MediumSprite);
    EXPECT_FALSE(Construction::IsAtLimit(well));
    Grant("stone", well.GetItemCost(ItemData::Get("stone")));
    Grant("wood", well.GetItemCost(ItemData::Get("wood")));
    const Ref<Construction> dug = &Build("well", Standing("well").Position() + Vector3{0, 0, -12});
    // The town's own well and this site make two, which is the limit at 40 points.
    EXPECT_TRUE(dug->IsConstructing() && Construction::IsAtLimit(well))
        << "a site is among the wells allowed";
    Click(Label::Icon("bar/build"));
    Click(Label::Exactly(well.GetTitle()).In(*BuildPanel::Get()));
    EXPECT_TRUE(Sees({"Build limit reached", "已达建造上限"}));
    Shot("wells_at_limit");
    Press(Key::Escape);
    // The site has to go before the next step, which expects the one remaining well to fill a
    // limit of 1.
    dug->CancelConstruct();
    expect_meter(0, 25, 1, meter.MediumSprite);
    EXPECT_TRUE(Construction::IsAtLimit(well));

    const int forest = meter.begin_wood_sum;
    ASSERT_GT(forest, 50);
    int standing = forest;
    // Walks a copy, because killing a node can change the list that is being gone through.
    for (Gatherable* node : Gatherable::GetAll().Copy()) {
        // Fells trees until two fifths of the first count stand, rounded down: of 101 trees, 40
        // stay. Nodes that are not wood are passed over.
        if (standing == forest * 2 / 5 || !node->item || node->item->id != "wood") continue;
        node->Kill();
        --standing;
    }
    Wait(3);
    // The water is at 0 as before, so the fall from 25 to 10 comes from the forest alone.
    expect_meter(0, 10, 0, meter.low_sprite);
    Shot("barren");

    // The felled trees are not counted as a forest that vanishes at once.
    ASSERT_TRUE(TheGame::Get()->Save() && TheGame::Load());
    WaitFrames(5);
    // Asks for GameUI again, since the reference taken at the start may not outlive a load.
    EXPECT_EQ(GameUI::Get()->begin_wood_sum, standing);
}

TEST_F(Interface, TheStockStripFollowsTheStock) {
    const InventoryUI& strip = HudPart<InventoryUI>();
    // Collected anew on each call, because the strip adds and drops icons as the stock changes.
    const auto icons = [&] { return strip.grid->GetComponentsInChildren<CraftSlot>(); };
    Press(Key::Space);
    // The quests below the strip stay where a small stock leaves them, on every shape of screen.
    const Resolution shapes[] = {{1280, 720}, {1280, 1024}, {2560, 1080}, {3440, 1440}, {3840, 2160}};
    // Notes the upper edge of the quest strip at each screen shape, in canvas units, and puts the
    // usual size back. A stock strip that grew downward would push these edges down.
    const auto quests_tops = [&] {
        std::vector<float> tops;
        for (const auto [width, height] : shapes) {
            Screen::ReportSize(width, height);
            WaitFrames(2);
            tops.push_back(Widget::Of(HudPart<QuestUI>().Object()).CanvasRect().max.y);
        }
        Screen::ReportSize(1920, 1080);
        WaitFrames(2);
        return tops;
    };
    SaveData::Get()->GetGlobalInventory().items.Clear();
    SetStock("wood", 7);
    WaitFrames(3);
    const std::vector<float> where_they_were = quests_tops();
    // Amounts grow with the square of the priority, so a priority of 3 gives 19. The 1 in front
    // keeps each good above zero, as one without stock would have no icon.
    for (const ItemData* item : ItemData::GetAll())
        SetStock(item->id, 1 + item->priority * item->priority * 2);
    WaitFrames(3);
    EXPECT_EQ(icons().size(), ItemData::GetAll().size());
    // Highest priority first; goods of equal priority may stand in any order.
    EXPECT_TRUE(std::ranges::is_sorted(icons(), std::greater{}, [](const CraftSlot* icon) {
        return static_cast<const ItemData*>(icon->GetItem())->priority;
    }));
    EXPECT_EQ(strip.colonist_sum->GetText(), std::to_string(Colonist::CountPopulation()));
    // Compares shape by shape, each within half a unit, with the edges noted when wood was the
    // only good.
    EXPECT_THAT(quests_tops(), testing::Pointwise(testing::FloatNear(0.5f), where_they_were));
    Shot("every_good");
    Click(kEconomy);
    Wait(0.3f);
    EXPECT_EQ(EconomyPanel::Get()->Object().GetComponentsInChildren<EconomyLine>().size(), icons().size());
    Shot("every_good_listed");

    SaveData::Get()->GetGlobalInventory().items.Clear();
    SetStock("wood", 7);
    WaitFrames(3);
    // The strip must also shrink again. The count is asserted before the first icon is read, so an
    // empty strip cannot lead to a read past the end.
    ASSERT_EQ(icons().size(), 1u);
    EXPECT_EQ(icons()[0]->GetItem()->id, "wood");
    EXPECT_EQ(icons()[0]->quantity->GetText(), "7");
}

TEST_F(Interface, TheIdleButtonVisitsEachIdleColonist) {
    WaitUntil("the well to be manned", [] { return FindWorking("job_harvest"); });
    Press(Key::Space);
    Wait(0.5f);
    const int idle = ColonistManager::Get()->CountIdles();
    // With one idle colonist or none, the test could not tell moving on to the next from staying
    // on the same.
    ASSERT_GT(idle, 1);
    EXPECT_TRUE(Sees(Label::Exactly(std::to_string(idle)).In(*Scene::FindNamed("Idle"))));

    std::set<const Colonist*> visited;
    for (int click = 0; click < idle; ++click) {
        Click(Label(kIdle).In(*Scene::FindNamed("Idle")));
        ASSERT_EQ(Colonist::GetAllSelected().size(), 1u);
        const Colonist* colonist = Colonist::GetAllSelected()[0];
        EXPECT_TRUE(colonist->IsIdle());
        // Heights are left out, so a slope under the colonist does not count as distance.
        EXPECT_LT(Distance(TheCamera::Get()->GetTargetPos().Flat(), colonist->Position().Flat()), 0.5f);
        visited.insert(colonist);
    }
    // A set keeps each colonist once. As many entries as clicks means that nobody was visited
    // twice and nobody was missed.
    EXPECT_EQ(std::ssize(visited), idle);

    Press(Key::Space);
    // Tired colonists follow the order to sleep, which leaves nobody idle, and the button has to
    // disappear.
    SetEveryonesNeed(AttributeType::Energy, 30);
    SetEveryonesNeed(AttributeType::Health, 40);
    Click(kWork);
    Click(Label("Sleep", "睡觉").In(*WorkPanel::Get()));
    WaitUntil(
        "the button to go", [] { return !CanClick(Label(kIdle).In(*Scene::FindNamed("Idle"))); }, 2);
}

TEST_F(Interface, AJobSwitchedOffGoesToSomeoneElse) {
    WaitUntil("the well to be manned", [] { return FindWorking("job_harvest"); });
    Colonist* drawer = FindWorking("job_harvest");
    // Kept from before the switch, because the drawer's own target changes once the job is taken
    // away.
    const Interactable* place = drawer->GetWorkTarget();
    drawer->GetAttributes()->SetAttribute(AttributeType::Thirst, 10);
    drawer->GetAttributes()->SetAttribute(AttributeType::Energy, 10);
    Click(kWork);
    Click(Label::Icon("ui/field").In(*LineOf(drawer).harvest_toggle));
    // Both halves matter: the drawer has to stop, and exactly one other has to take the place.
    WaitUntil("another to take over",
              [&] { return !drawer->IsWorking() && Colonist::CountWorkingOn(place) == 1; });
    Shot("work");

    Click(Label::Icon("actions/drink").In(LineOf(drawer)));
    WaitUntil("a drink",
              [&] { return drawer->GetAttributes()->GetAttributeValue(AttributeType::Thirst) > 12; });

    // When a line passes to the next colonist, nothing of the last one's switches goes with it.
    Click(Label::Icon("ui/field").In(*LineOf(drawer).fight_toggle));
    drawer->Kill();
    // Read right after the kill, while the count still includes the dead colonist, who leaves it a
    // little later.
    const int left = Colonist::CountPopulation() - 1;
    WaitUntil("the colonist to be gone", [&] { return Colonist::CountPopulation() == left; });
    Click(kWork);
    for (const Colonist* colonist : Colonist::GetAll()) {
        // The dead drawer had harvesting and fighting switched off, so a line that kept its old
        // switches would show up here.
        EXPECT_TRUE(LineOf(colonist).harvest_toggle->IsOn());
        EXPECT_TRUE(colonist->SData().IsActionEnabled("job_harvest"));
        EXPECT_TRUE(colonist->SData().IsActionEnabled("job_fight"));
    }
}

TEST_F(Interface, TheWorkOverviewListsAWholeTown) {
    const auto& garden = *Raise("garden", {0, 0, -22}).GetComponent<BonusAura>();
    Press(Key::Space);
    for (int count = Colonist::CountPopulation(); count < 150; ++count) {
        // Fills rows of 15 behind the flag, x running from -7 to 7. Colonist number 20 gets x -2
        // and z -9.
        const Vector3 offset{static_cast<float>(count % 15 - 7), 0, static_cast<float>(-8 - count / 15)};
        Colonist::Create(ColonistData::Get("settler"), Standing("pioneer_flag").Position() + offset);
    }
    WaitFrames(2);
    // The last of the 150, whose line takes the most scrolling to reach.
    Colonist* last = Colonist::GetAll()[149];
    for (const AttributeData* need : last->GetAttributes()->attributes)
        last->GetAttributes()->SetAttribute(need->type, 15);

    Click(kWork);
    Click({"Show happiness range", "显示心情范围"});
    EXPECT_TRUE(garden.IsRangeShown());
    const Label name = Label::Exactly(last->GetName()).In(LineOf(last));
    Reach(name);
    Shot("a_town");
    Click({"Hide happiness range", "隐藏心情范围"});
    EXPECT_FALSE(garden.IsRangeShown());

    // A click on the name selects that colonist alone and closes the overview, to give a view of
    // the town.
    Click(name);
    EXPECT_EQ(Colonist::GetAllSelected(), std::vector{last});
    EXPECT_FALSE(WorkPanel::Get()->IsVisible());
}

TEST_F(Interface, TheEconomyOverviewKeepsUpWithTheWork) {
    SilenceStory();
    Click(kEconomy);
    const auto lines = [] { return EconomyPanel::Get()->Object().GetComponentsInChildren<EconomyLine>(); };
    // Gives the position of a good in the list, or the number of lines if it is not there; the
    // last check of this test relies on that.
    const auto place_of = [&](std::string_view id) {
        const std::vector<EconomyLine*> listed = lines();
        return std::ranges::find(listed, ItemData::Get(id), &EconomyLine::item) - listed.begin();
    };
    // By priority alone water would stand below wood, so only the work being done on it can lift
    // it past.
    ASSERT_LT(ItemData::Get("food_water")->priority, ItemData::Get("wood")->priority);
    WaitUntil("water to pass wood", [&] { return place_of("food_water") < place_of("wood"); });
    EXPECT_EQ(lines()[place_of("food_water")]->workers->GetText(),
              "1/" + std::to_string(Colonist::CountPopulation()));
    EXPECT_EQ(lines()[place_of("stone")]->amount->GetText(), std::to_string(Held("stone")));
    Shot("economy");

    SetStock("stone", 0);
    // The overview gets just over a second to notice that the stone has run out and to drop its
    // line.
    Wait(1.1f);
    EXPECT_EQ(place_of("stone"), std::ssize(lines()));
}

TEST_F(Interface, TheQuestStripListsWhatIsActive) {
    SilenceStory();
    const QuestUI& strip = HudPart<QuestUI>();
    // Starts from an empty list, so the lines read below can only belong to the two quests started
    // here.
    for (QuestData* quest : QuestData::GetAllActive()) quest->Cancel();
    WaitUntil(
        "the strip to go", [&] { return !strip.panel->IsActiveAndEnabled(); }, 3);

    QuestData* wood = QuestData::Get("gather_wood");
    QuestData* house = QuestData::Get("build_house");
    // One higher than the wood quest, which puts the house first in the strip.
    house->sort_order = wood->sort_order + 1;
    wood->Start();
    house->Start();
    WaitFor(Label::Exactly(wood->GetTitle()).In(strip), 3);
    EXPECT_EQ(strip.quest_lines[0]->title->GetText(), house->GetTitle());
    EXPECT_EQ(strip.quest_lines[1]->description->GetText(), wood->desc);
    Shot("quests");

    house->Complete();
    // The wood quest moves up into the first line and the second is hidden, so this waits on the
    // second line although the first one's quest was completed.
    WaitUntil(
        "the finished quest to go", [&] { return !strip.quest_lines[1]->Object().IsActive(); }, 3);
    EXPECT_EQ(strip.quest_lines[0]->title->GetText(), wood->GetTitle());
}

TEST_F(Interface, HealthBarsShowOnlyOverTheHurt) {
    const Vector3 flag = Standing("pioneer_flag").Position();
    MVObject::Create(SpawnData::Get("wild_camel"), flag + Vector3{-5, 0, -8});
    WaitFrames(2);
    Press(Key::Space);
    // The camel is looked up by place, within 2 of where it was created.
    Destructible* camel = Destructible::GetNearest(flag + Vector3{-5, 0, -8}, 2);
    Destructible* house = Standing("house").GetComponent<Destructible>();
    Destructible* person = Colonist::GetAll()[0]->GetComponent<Destructible>();
    const auto bar_of = [](const Destructible* owner) {
        return owner->Object().GetComponentInChildren<HPBar>();
    };
    // An owner may have no bar at all or one that is faded out; both count as not shown.
    const auto shows = [&](const Destructible* owner) {
        return bar_of(owner) && bar_of(owner)->GetComponent<CanvasGroup>()->Alpha() > 0;
    };
    for (Destructible* victim : {camel, house, person}) {
        ASSERT_TRUE(victim);
        EXPECT_FALSE(shows(victim));
        // Taking two fifths leaves three: 100 points drop to 60 and the bar to 0.6. The tolerance
        // covers the rounding of small totals.
        victim->TakeDamage(victim->GetMaxHP() * 2 / 5);
        WaitFrames(3);
        ASSERT_TRUE(shows(victim));
        EXPECT_NEAR(bar_of(victim)->fill->fill_amount, 0.6f, 0.05f);
    }
    Shot("health_bars");

    house->Heal(house->GetMaxHP());
    camel->Kill();
    WaitFrames(3);
    // The healed house keeps its bar out of sight, while the dead camel must have none left.
    EXPECT_FALSE(shows(house));
    EXPECT_FALSE(bar_of(camel));
}

TEST_F(Interface, EveryKindOfNewsReachesTheLog) {
    SilenceStory();
    const auto news = [](std::string_view en, std::string_view zh) {
        return Label::Containing(en, zh).In(*MessagePanel::Get());
    };
    Construction::Place(ConstructionData::Get("house"),
                        Standing("pioneer_flag").Position() + Vector3{0, 0, -16}, {})
        ->FinishProgress();
    WaitFor(news("has been built.", "建造完成"));

    TechManager::Get()->CompleteTech(TechData::Get("tech_masonry"));
    WaitFor(news("has been researched.", "研制成功"));

    Colonist::GetAll()[0]->GetAttributes()->SetAttribute(AttributeType::Health, 5);
    WaitFor(news("is about to die", "要死亡了"));

    SetStock("wood", 10);
    // A shortage is reported with the change of day, so low stock alone would bring no message.
    ++SaveData::Get()->day;
    WaitFor(news("almost depleted", "缺乏"));

    // Two kinds of troop go hungry, and the day's shortage is told once.
    for (const char* kind : {"spearman", "archer"}) {
        for (int i = 0; i < 20; ++i)
            Soldier::Create(SoldierData::Get(kind), Standing("pioneer_flag").Position());
    }
    SetStock("coin", 0);
    WaitFrames(2);
    SoldierManager::Get()->PaySoldierCost(5);
    WaitFor(news("Too little coin to pay the soldiers.", "士兵消耗金币不够"));
    // Counts the lines, since merely seeing the message would not reveal that it came twice.
    EXPECT_EQ(news("Too little food to feed the soldiers.", "士兵消耗食物不够").Find().size(), 1u);
    ClickAt(Standing("pioneer_flag").Position());
    Click({"Assemble colonists", "集结村民"});
    WaitFor(news("Rally at the flag!", "集结"));

    // An average warns once each time that it sinks through its threshold.
    Press(Key::Space);
    // At 20 the first warning comes, and sinking on to 15 adds none. Rising to 26 arms it again,
    // so 24 brings the second. The threshold must therefore lie between 24 and 26.
    for (const auto& [average, warnings] : {std::pair{20.f, 1u}, {15.f, 1u}, {26.f, 1u}, {24.f, 2u}}) {
        SetEveryonesNeed(AttributeType::Thirst, average);
        Wait(0.6f);
        EXPECT_EQ(news("critical level", "临界值").Find().size(), warnings) << average;
    }

    // With the log and the quest strip both full, the left edge still has room for everything.
    for (const char* id : {"tech_masonry", "tech_folk_literature", "tech_mathematical_statistic"})
        MessagePanel::Get()->SetMessageData(TechData::Get(id));
    MessagePanel::Get()->SetMessageData(ConstructionData::Get("trading_post"));
    // All quests at once make the quest strip as full as it can get for the picture.
    for (QuestData* quest : QuestData::GetAll()) quest->Start();
    Wait(2.1f);
    Shot("news");
}

// Every city starts at war with every other, so that the dice keep throwing wars that have already begun.
TEST_F(Interface, TheNewsOfTheWorldIsToldInTheGamesLanguageAndAWarOnlyWhenItBegins) {
    SilenceStory();
    MapManager& map = *MapManager::Get();
    std::vector<const CityData*> cities;
    for (const CityData* city : CityData::GetAll()) {
        // The player's own city is left out, so wars and truces are followed among the others
        // only.
        if (city != ArmyManager::originCity) cities.push_back(city);
    }
    for (const CityData* a : cities) {
        for (const CityData* b : cities) {
            if (a != b) map.AddWar(a, b);
        }
    }
    const MessagePanel& log = *MessagePanel::Get();
    // The texts of the log from top to bottom, newest first.
    const auto told = [&] {
        std::vector<std::string> lines;
        for (const MessageLine* line : log.Object().GetComponentsInChildren<MessageLine>())
            lines.push_back(line->message->GetText());
        return lines;
    };
    // The sentence depends on which city is named first, so callers look for both orders.
    // fmt::runtime is needed because the pattern is picked by language while the game runs and
    // cannot be checked at compile time.
    const auto war_news = [](const CityData* a, const CityData* b) {
        return fmt::format(fmt::runtime(Localize("{} and {} are now at war.", "{}与{}开战了")), a->GetTitle(),
                           b->GetTitle());
    };
    const auto peace_news = [](const CityData* a, const CityData* b) {
        return fmt::format(fmt::runtime(Localize("{} and {} have made peace.", "{}与{}休战了")),
                           a->GetTitle(), b->GetTitle());
    };

    int wars = 0;
    // With everyone at war a truce has to come before any news of a war, and both hang on the
    // dice; hence the many days. The loop ends early at two wars or at the first failure.
    for (int day = 0; day < 400 && wars < 2 && !HasFailure(); ++day) {
        // The wars as they stand just before midnight, against which the day's news is judged.
        std::set<std::pair<const CityData*, const CityData*>> fighting;
        for (const CityData* a : cities) {
            for (const CityData* b : cities) {
                if (map.IsWaring(a, b)) fighting.emplace(a, b);
            }
        }
        const std::vector<std::string> before = told();
        PassMidnight();
        WaitFrames(2);
        // The log shows the last few, newest first: what was there before has moved down by today's news.
        const std::vector<std::string> lines = told();
        // True if the log from line k on repeats the old log from its top. With A, B, C before and
        // X, A, B now, 0 fails because X is not A, and 1 fits, so X is today's news. If k reaches
        // the end, nothing old is left and it holds trivially.
        const auto moved_down_by = [&](std::size_t k) {
            for (std::size_t i = k; i < lines.size(); ++i) {
                if (i - k >= before.size() || lines[i] != before[i - k]) return false;
            }
            return true;
        };
        std::size_t fresh = 0;
        while (fresh < lines.size() && !moved_down_by(fresh)) ++fresh;
        const std::vector<std::string> today(lines.begin(),
                                             lines.begin() + static_cast<std::ptrdiff_t>(fresh));
        for (const std::string& line : today) {
            if (Language::Code() == "en") {
                EXPECT_FALSE(std::ranges::any_of(line, [](char c) {
                    // In UTF-8 these bytes begin the characters from U+3000 to U+9FFF, where the
                    // Chinese ones lie. Accented Latin letters begin with lower bytes and pass.
                    // The cast is needed because char may be signed, and such bytes would then be
                    // negative.
                    return static_cast<unsigned char>(c) >= 0xE3 && static_cast<unsigned char>(c) <= 0xE9;
                })) << line;
            }
        }
        for (const CityData* a : cities) {
            for (const CityData* b : cities) {
                if (a == b) continue;
                const auto times =
                    std::ranges::count(today, war_news(a, b)) + std::ranges::count(today, war_news(b, a));
                // The loops meet each pair in both orders, and this test picks one of them. War
                // may be announced only once a day for a pair, whichever city is named first.
                if (a < b) {
                    EXPECT_LE(times, 1) << war_news(a, b);
                }
                if (times > 0) {
                    EXPECT_FALSE(fighting.contains({a, b})) << war_news(a, b) << ": they were at war already";
                    // Another city's turn later in the day may bring the two to a truce again.
                    const bool made_peace = std::ranges::count(today, peace_news(a, b)) +
                                                std::ranges::count(today, peace_news(b, a)) >
                                            0;
                    EXPECT_TRUE(map.IsWaring(a, b) || made_peace) << war_news(a, b);
                    // Adds 1 in one of the two orders and 0 in the other, so a war counts once.
                    wars += a < b;
                }
            }
        }
    }
    EXPECT_GE(wars, 1) << "a truce, and then a war";
    Shot("war_news");
}

}  // namespace
}  // namespace Marrowvale
