/*
 * Plays through the building side of the interface with simulated clicks, keys and touches, then
 * compares what the panels show with the state of the game. Most tests stop the clock first, so
 * that stock and workers change only through the test's own actions. Buildings then come in as
 * sites or finished, get clicked in the world, and the panel that opens is worked and checked.
 * Costs, limits and captions are read from the game data, so the expectations follow when the data
 * is tuned.
 */
#include "core/data/item_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/services/the_controls.h"
#include "core/ui/craft_slot.h"
#include "interface/hud/main_bar.h"
#include "interface/overviews/work_panel.h"
#include "interface/panels/build_menu.h"
#include "interface/panels/factory_panel.h"
#include "interface/panels/info_panel.h"
#include "interface/panels/place_panels.h"
#include "interface/panels/upgrade_menu.h"
#include "interface/panels/zone_panel.h"
#include "platform/input/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_probe.h"
#include "platform/ui/widget.h"
#include "play/interface/interface_playtest.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_attribute.h"
#include "units/combat/destructible.h"
#include "world/buildings/bonus_aura.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/production/factory.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"
#include "world/production/zone.h"

namespace Marrowvale {
namespace {

constexpr Vector3 kClearing{-4, 0, -15};  // from the flag

// Matches the whole title in the game's current language, so a longer caption that merely contains
// the name does not count.
Label Named(std::string_view id) {
    return Label::Exactly(CraftData::Get(id)->GetTitle());
}

int Cost(std::string_view building, std::string_view item) {
    return ConstructionData::Get(building)->GetItemCost(ItemData::Get(item));
}

/// So that nobody gathers, builds, or walks under the pointer.
void StopTheClock() {
    // Frames and Wait still run at multiplier 0, so panels go on opening and closing while the
    // game's time stands still.
    TheGame::Get()->SetGameSpeedMultiplier(0);
}

TEST_F(Interface, TheBuildMenuFiltersAndOffersOnlyWhatMayBeBuilt) {
    const BuildPanel& menu = *BuildPanel::Get();
    const Label build = Label("Build", "建造").In(*BuildInfoPanel::Get());
    Click(Label::Icon("bar/build"));
    Click(Named("house").In(menu));
    Wait(0.3f);
    Shot("build_menu");
    EXPECT_TRUE(CanClick(build));
    const int wood = Held("wood");
    // Granting the negative of what is held empties the stock; the same amount comes back below.
    // The wood must be back before the diwan is tried, or its button could be disabled for want of
    // wood and not for the limit.
    Grant("wood", -wood);
    WaitFor({"Missing: Wood", "缺少资源：木材"});
    Shot("missing_wood");
    EXPECT_FALSE(CanClick(build));
    Grant("wood", wood);
    Click(Named("diwan").In(menu));
    EXPECT_TRUE(Sees({"Build limit reached", "已达建造上限"}) && !CanClick(build));

    Click(Label("Culture", "文化").In(menu));
    Click(Named("civilized_landmark").In(menu));
    Wait(0.3f);
    Shot("locked");
    // The locked entry cannot be built, and under the Culture tab the house must have left the
    // list.
    EXPECT_FALSE(CanClick(build) || Sees(Named("house").In(menu)));

    Press(Key::Escape);
    Wait(0.3f);
    EXPECT_FALSE(menu.IsVisible() || BuildInfoPanel::Get()->IsVisible() || TheGame::Get()->IsPaused());
    Click(Label::Icon("bar/build"));
    Click(Named("house").In(menu));
    ClickScreen({200, 300}, MouseButton::Right);
    EXPECT_FALSE(menu.IsVisible() || BuildInfoPanel::Get()->IsVisible());

    // The first entry, a tab and the first entry again, as fast as a hand goes: each click counts.
    const auto first_offered = [](const GroupData* group) {
        return *std::ranges::find_if(ConstructionData::GetAll(), [group](const ConstructionData* kind) {
            return kind->craftable && kind->HasGroup(group);
        });
    };
    const ConstructionData* any = first_offered(nullptr);
    const ConstructionData* cultural = first_offered(GroupData::Get("culture"));
    // If both lists began with the same building, the last click could not show whether the tab
    // had taken effect.
    ASSERT_NE(any, cultural);
    Click(Label::Icon("bar/build"));
    // Both points are found before the first click, so that nothing delays the three that follow.
    // The third lands on the same spot as the first, where the tab should have put the first
    // cultural building.
    const Vector2 first = Reach(Named(any->id).In(menu));
    const Vector2 culture = Reach(Label("Culture", "文化").In(menu));
    ClickScreen(first);
    ClickScreen(culture);
    ClickScreen(first);
    Wait(0.3f);
    Shot("quick_clicks");
    EXPECT_TRUE(Sees(Named(cultural->id).In(*BuildInfoPanel::Get())));
}

TEST_F(Interface, SitesCountTowardABuildLimitButTheGhostInHandDoesNot) {
    StopTheClock();
    const ConstructionData& flag = *ConstructionData::Get("pioneer_flag");
    const Label build = Label("Build", "建造").In(*BuildInfoPanel::Get());
    const Vector3 clearing = Standing("pioneer_flag").Position() + kClearing;
    // How many flags may still be laid. With a limit of 6 and one flag standing, room would be 5.
    const int room = flag.build_limit - Construction::CountPlaced(&flag);
    // More than two are needed, as the stock pays for just two and the test wants unpaid sites as
    // well.
    ASSERT_GT(room, 2);
    // Enough for two: Shift lays the rest as sites that wait for their pay.
    SaveData::Get()->GetGlobalInventory().SetItem("wood", 2 * Cost("pioneer_flag", "wood"));

    std::vector<Ref<Construction>> laid;
    KeyDown(Key::LeftShift);
    // With Shift held, placing one flag brings the next ghost, and the loop ends when none
    // follows. The size check stops it after nine flags, so a limit that fails to work cannot keep
    // it going forever. Each flag stands 5 further along x than the one before.
    for (Construction* ghost = &ChooseBuilding("pioneer_flag"); ghost && laid.size() <= 8;) {
        PlaceGhost(*ghost, clearing + Vector3{5.0f * static_cast<float>(laid.size()), 0, 0});
        laid.emplace_back(ghost);
        const Buildable* next = TheControls::Get()->GetGhost();
        ghost = next ? next->GetComponent<Construction>() : nullptr;
    }
    KeyUp(Key::LeftShift);
    EXPECT_EQ(static_cast<int>(laid.size()), room)
        << "the last place is the ghost's, and no ghost follows it";
    EXPECT_FALSE(laid.back()->HasPaidCost());
    Shot("flags_at_limit");

    // Searches the grid anew on each call, so that a menu opened again is not judged by a slot
    // from before. Gives null if the flag is not listed.
    const auto entry = [&] {
        for (const CraftSlot* slot : BuildPanel::Get()->grid->GetComponentsInChildren<CraftSlot>()) {
            if (slot->GetItem() == &flag) return slot;
        }
        // The cast gives both returns the same type, which the lambda needs to deduce its own.
        return static_cast<const CraftSlot*>(nullptr);
    };
    Click(Label::Icon("bar/build"));
    Click(Named("pioneer_flag").In(*BuildPanel::Get()));
    Wait(0.3f);
    Shot("flag_limit_in_menu");
    ASSERT_NE(entry(), nullptr);
    EXPECT_TRUE(!entry()->IsValid() && entry()->icon->color == Color(1, 0, 0));
    EXPECT_TRUE(Sees({"Build limit reached", "已达建造上限"}) && !CanClick(build));
    Press(Key::Escape);

    // This site has had no work done on it, so it can be cancelled at once; the tent with progress
    // in a later test asks for confirmation first.
    ClickAt(laid.back()->Position());
    Click({"Cancel now", "立即取消"});
    Wait(0.3f);
    // Wood for exactly one flag, so that only the limit could still disable the Build button.
    Grant("wood", Cost("pioneer_flag", "wood"));
    Click(Label::Icon("bar/build"));
    Click(Named("pioneer_flag").In(*BuildPanel::Get()));
    EXPECT_TRUE(entry()->IsValid() && CanClick(build)) << "a cancelled site leaves room again";
}

TEST_F(Interface, AWellQuenchesThirstOnlyOnceItIsBuilt) {
    StopTheClock();
    // Set 50 further out, to be beyond the reach of the town's own well. The assertion below
    // demands twice the aura's range between them, because otherwise the first measurement would
    // pick up the wrong well.
    Construction& well = Build("well", Standing("pioneer_flag").Position() + kClearing + Vector3{0, 0, -50});
    const BonusAura& aura = *well.GetBonus();
    ASSERT_GT(Distance(well.Position(), Standing("well").Position()), 2 * aura.range);
    Colonist& drinker = *Colonist::Create(ColonistData::Get("settler"), well.Position() + Vector3{3, 0, 0});
    WaitFrames(2);
    // In points a game hour.
    const auto thirst_quenched = [&](std::string_view shot) {
        drinker.GetAttributes()->SetAttribute(AttributeType::Thirst, 50);
        const float start = TheGame::Get()->GetTimestamp();
        TheGame::Get()->SetGameSpeedMultiplier(4);
        Wait(2);
        StopTheClock();
        Shot(shot);
        const float gained = drinker.GetAttributes()->GetAttributeValue(AttributeType::Thirst) - 50;
        return gained / (TheGame::Get()->GetTimestamp() - start);
    };
    const float beside_the_site = thirst_quenched("thirsty_by_a_site");
    // Without an aura the need can only drain or stay level.
    EXPECT_LE(beside_the_site, 0);
    well.FinishProgress();
    // Subtracting the first rate takes the natural drain out: -2 beside the site and 10 beside the
    // well would make an aura of 12. A quarter of the aura's value is allowed as error.
    EXPECT_NEAR(thirst_quenched("quenched_by_a_well") - beside_the_site, aura.value, aura.value / 4);
}

TEST_F(Interface, AFingerTurnsPlacesAndDropsAGhost) {
    StopTheClock();
    const Vector3 spot = Standing("pioneer_flag").Position() + kClearing;
    PanTo(spot);
    // Counted before the wall is chosen, so a ghost left over after Cancel would show up as well
    // as a wall laid by the drag.
    const std::size_t before = Construction::GetAll().size();
    ChooseBuilding("wall");
    Tap({"Cancel", "取消"});
    DragOver(spot + Vector3{-8, 0, 0}, spot + Vector3{8, 0, 0});
    EXPECT_EQ(Construction::GetAll().size(), before) << "the wall tool goes with its ghost";

    // The reference stays good after placing, because the ghost itself becomes the site.
    const Construction& house = ChooseBuilding("house");
    Tap(Label::Icon("ui/turn_right"));
    Tap(Label::Icon("ui/turn_right"));
    Shot("ghost_controls");
    TapAt(spot);
    ASSERT_TRUE(house.IsConstructing());
    // The forward vector has unit length, so an x of 1 means that the two turns left the house
    // facing straight along x.
    EXPECT_NEAR(house.Object().Forward().x, 1, 0.01f);
    EXPECT_FALSE(Sees(Label::Icon("ui/turn_right")));
}

TEST_F(Interface, TwoFingersSizeAZoneWithinTheWheelsBounds) {
    StopTheClock();
    PanTo(Standing("pioneer_flag").Position() + kClearing);
    // Each case gives wheel notches to turn first and then how far to spread the fingers: above 1
    // they part, below 1 they close. The third case starts the pinch from a size that the wheel
    // has already changed.
    for (const auto& [notches, spread] : {std::pair{0, 1.8f}, {0, 0.5f}, {-12, 1.8f}}) {
        SCOPED_TRACE(spread);
        Click(Label::Icon("bar/zone"));
        // A Ref reads as false once its object is gone, which lets the test ask later whether the
        // pinch kept the ghost.
        const Ref<Zone> zone = TheControls::Get()->GetGhost()->GetComponent<Zone>();
        TurnWheel(notches);
        WaitFrames();
        const float before = zone->GetSize();
        // The ground under the middle of the screen, taken before the pinch so that a drift of the
        // zone can be measured against it.
        const Vector3 between = TheControls::Get()->GetWorldPos(Screen::Size() / 2);
        Pinch(spread);
        ASSERT_TRUE(zone && !zone->GetBuildable()->IsBuilding()) << "lifting the fingers places it";
        // A size of 10 with a spread of 0.5 should become 5, unless the zone's minimum is larger.
        EXPECT_NEAR(zone->GetSize(), Clamp(before * spread, zone->size_min, zone->size_max), 0.1f);
        const Vector3 off = zone->Position() - between;
        EXPECT_LT(Vector2(off.x, off.z).Length(), 1) << "it stays between the fingers";
        // The size must reach the zone's data too, and not just the ghost on screen.
        EXPECT_EQ(zone->SData().size, zone->GetSize());
        if (spread > 1 && notches == 0) Shot("pinched_zone");
    }
}

TEST_F(Interface, ASiteIsCancelledAndABuildingUpgradedOrDemolished) {
    StopTheClock();
    const int wood = Held("wood");
    const Vector3 taken = Standing("well").Position();
    const Ref<Construction> site = &Build("tent", taken);
    EXPECT_EQ(Held("wood"), wood - Cost("tent", "wood"));
    // Progress on the site makes the panel ask before it cancels. Keep it must leave the site
    // alone, or the second round would find nothing to cancel; Confirm removes it and returns the
    // whole price.
    site->AddProgress(0.6f);
    ClickAt(site->Position());
    Wait(0.3f);
    Shot("site");
    Click({"Cancel…", "取消建造…"});
    Click({"Keep it", "保留"});
    Click({"Cancel…", "取消建造…"});
    Click({"Confirm", "确定"});
    Wait(0.3f);
    EXPECT_FALSE(site);
    EXPECT_EQ(Held("wood"), wood);

    // Raise leaves the stock as it was, so the sums below still start from the wood counted at the
    // top.
    const Vector3 plot = Raise("tent", kClearing).Position();
    ClickAt(plot);
    Click(Named("house").In(*UpgradePanel::Get()));
    Wait(0.3f);
    Shot("upgrade");
    Click({"Upgrade", "升级"});
    Wait(0.3f);
    // An upgrade costs the full price of the house, with nothing taken off for the tent.
    EXPECT_EQ(Held("wood"), wood - Cost("house", "wood"));
    // Cancelling the upgrade gives the whole price back and leaves the tent, which is then
    // demolished.
    ClickAt(plot);
    Click({"Cancel now", "立即取消"});
    Wait(0.3f);
    EXPECT_EQ(Held("wood"), wood);

    ClickAt(plot);
    Click(Label("Demolish", "拆除").In(*HousePanel::Get()));
    Wait(0.3f);
    Shot("demolish");
    Click({"Confirm", "确定"});
    Wait(0.3f);
    EXPECT_EQ(Construction::CountConstructions(ConstructionData::Get("tent")), 0);
    // Demolition pays back half, rounded down: a tent of 7 wood would return 3.
    EXPECT_EQ(Held("wood"), wood + Cost("tent", "wood") / 2);
    EXPECT_FALSE(UpgradePanel::Get()->IsVisible());
}

// The clock runs here, since colonists have to walk to their workshops. Two workshops take up
// everyone, so the third stays empty, and its panel must name the reason that applies at each
// stage.
TEST_F(Interface, AWorkshopThatNobodyComesToSaysWhy) {
    const FactoryPanel& panel = *FactoryPanel::Get();
    Grant("wood", 10'000);
    // Nearer the flag than the last, so that they are staffed first.
    const Construction* carpenters[] = {&Raise("carpenter", {-4, 0, -12}), &Raise("carpenter", {7, 0, -14}),
                                        &Raise("carpenter", {-4, 0, -22})};
    const Construction& last = *carpenters[2];
    const auto staff = [](const Construction* carpenter) -> const Workable& {
        return *carpenter->GetComponent<Workable>();
    };
    // Selects the workshop and clicks plus or minus until the wanted number is reached. From 1 to
    // 3 it clicks plus twice; from 2 to 0 it clicks minus twice. If the number is right already,
    // it only brings the panel up.
    const auto want = [&](const Construction* carpenter, int workers) {
        if (Selectable::GetSelectionCount() > 0) Click({"Unselect", "取消选择"});
        ClickAt(carpenter->Position());
        // A failed ASSERT leaves only this lambda, and the test itself runs on.
        ASSERT_TRUE(carpenter->GetComponent<Selectable>()->IsSelected());
        const int step = workers > staff(carpenter).GetWorkerAmount() ? 1 : -1;
        for (int more = workers - staff(carpenter).GetWorkerAmount(); more != 0; more -= step)
            Click(Label::Icon(step > 0 ? "ui/plus" : "ui/minus").In(panel));
        EXPECT_EQ(staff(carpenter).GetWorkerAmount(), workers);
    };
    const int people = static_cast<int>(Colonist::GetAll().size());
    const int most = staff(carpenters[0]).workers_max;
    // The first workshop takes as many as it can hold and the second the rest: 8 people with room
    // for 5 split into 5 and 3. Were there more than two can hold, somebody would be free for the
    // third.
    ASSERT_LE(people, 2 * most);
    want(carpenters[0], std::min(people, most));
    want(carpenters[1], people - std::min(people, most));
    WaitUntil("everyone to be at a workshop", [] {
        return std::ranges::all_of(Colonist::GetAll(), [](const Colonist* one) {
            return one->GetWork() == WorkBasic::Get("job_factory");
        });
    });
    want(&last, 2);
    WaitFor(Label::Containing("busy with something else", "忙别的事").In(panel));
    EXPECT_TRUE(Sees({"Nobody works here", "没有工人工作"}));
    Shot("everyone_busy");

    Click({"Work", "工作"});
    // Switches production off for each colonist, so the reason changes from being busy to not
    // being allowed. The shop still asks for two workers.
    for (const WorkLine* line : WorkPanel::Get()->Object().GetComponentsInChildren<WorkLine>())
        Click(Label::Icon("ui/check").In(line->produce_toggle->Object()));
    Press(Key::Escape);
    want(&last, 2);
    WaitFor(Label::Containing("Production is switched off", "关掉了生产").In(panel));
    Shot("nobody_may");

    want(&last, 0);
    WaitFor(Label::Containing("Raise the workers", "调高工人数量").In(panel));
}

TEST_F(Interface, AWorkshopTakesARecipeAndWorkersAndIsRepaired) {
    StopTheClock();
    const FactoryPanel& panel = *FactoryPanel::Get();
    const Construction& smithy = Raise("smithy", kClearing);
    const Factory& factory = *smithy.GetComponent<Factory>();
    Destructible& walls = *smithy.GetDestructible();
    ClickAt(smithy.Position());
    Click(Named("sickle").In(panel));
    EXPECT_EQ(factory.GetSelected(), CraftData::Get("sickle"));
    Wait(0.4f);
    // A second click on the chosen recipe clears the choice.
    Click(Named("sickle").In(panel));
    EXPECT_EQ(factory.GetSelected(), nullptr);

    Click(Named("scimitar").In(panel));
    for (int click = 0; click < 4; ++click) Click(Label::Icon("ui/plus").In(panel));
    Click(Label::Icon("ui/minus").In(panel));
    // Four clicks on plus must reach the maximum and stop there, and one on minus takes one off.
    // With a maximum of 2, the last two clicks on plus change nothing and 1 is left.
    EXPECT_EQ(factory.GetWorkable()->GetWorkerAmount(), factory.GetWorkable()->workers_max - 1);
    EXPECT_TRUE(Sees(Label::Containing("Missing", "缺少")) || Sees(Label::Containing("Missing", "未满足")));

    const Label repair = Label::Containing("Repair", "修理").In(panel);
    EXPECT_FALSE(Sees(repair));
    walls.SetHP(100);
    // Brings the coin to exactly 50, whatever was held, by granting the difference, which may be
    // negative.
    Grant("coin", 50 - Held("coin"));
    Shot("workshop");
    Click(repair);
    WaitFrames();
    // One coin mends one point, so 50 coins lift 100 to 150. With none left the button stays
    // visible but cannot be clicked.
    EXPECT_EQ(walls.GetHP(), 150);
    EXPECT_TRUE(Sees(repair) && !CanClick(repair));
    Grant("coin", 1000);
    Click(repair);
    EXPECT_EQ(walls.GetHP(), walls.GetMaxHP());
    // Only the missing points are charged. With a maximum of 500, the second repair takes 350 and
    // leaves 650.
    EXPECT_EQ(Held("coin"), 1000 - (walls.GetMaxHP() - 150));
}

TEST_F(Interface, StoresResourcesAndPilesShowWhatTheyHold) {
    StopTheClock();
    for (const ItemData* item : ItemData::GetAll()) Grant(item->id, 1200);
    ClickAt(Standing("stockpile").Position());
    Wait(0.3f);
    Shot("store");
    // With every good in stock the list is at its longest, and its last entry must still be within
    // reach.
    Reach(
        Label::Exactly(Inventory::GetGlobal()->GetItems().back().item->GetTitle()).In(*StoragePanel::Get()));

    ClickAt(Standing("well").Position());
    Wait(0.3f);
    Shot("well");
    const Gatherable& rock = *Gatherable::GetNearest(ItemData::Get("stone"), Standing("well").Position(), 99);
    ClickAt(rock.Position());
    Click(Label::Icon("ui/plus").In(*GatherPanel::Get()));
    EXPECT_EQ(rock.GetWorkable()->GetWorkerAmount(), 1);
    // A rock takes workers as a building does but must not offer to be demolished.
    EXPECT_FALSE(Sees({"Demolish", "拆除"}));
    Shot("rock");

    ClickAt(
        Item::Create(ItemData::Get("reed"), Standing("pioneer_flag").Position() + kClearing, 37)->Position());
    WaitFor(Label::Exactly("37").In(*ItemPanel::Get()));
    Wait(0.3f);
    Shot("pile");
    Close(*ItemPanel::Get());
    // Closing the panel also has to drop the selection that opened it.
    EXPECT_EQ(Selectable::GetSelectionCount(), 0);
}

TEST_F(Interface, SpecialBuildingsOpenTheirWindowsFromTheirPanels) {
    const struct {
        const char* id;
        Label button;
        Label in_window;
    } cases[] = {
        {"bazzar", {"Trading", "进行交易"}, {"Look for other wares", "刷新货品"}},
        {"library", {"Researching", "进行研究"}, {"Draw Tech", "抽取科技"}},
        {"barrack", {"Recruit soldiers", "招募士兵"}, Label::Containing("Barracks", "兵营").Nth(1)},
    };
    for (const auto& [id, button, in_window] : cases) {
        SCOPED_TRACE(id);
        // A new game for each case clears the last building from the clearing, where the next one
        // goes.
        Start("Colony_Bagdad");
        const Construction& building = Raise(id, kClearing);
        building.GetDestructible()->TakeDamage(200);
        ClickAt(building.Position());
        Wait(0.3f);
        Shot(id);
        Click(button.In(*InfoPanel::Get()));
        WaitFor(in_window);
    }
}

TEST_F(Interface, EveryBuildingFitsItsWindowsAndCanBeDemolished) {
    StopTheClock();
    // Longer frames mean fewer of them for each wait, which counts in a loop over all buildings.
    frame_time = 0.1f;
    for (const ConstructionData* kind : ConstructionData::GetAll()) {
        if (kind->id == "diwan") continue;
        SCOPED_TRACE(kind->id);
        Click(Label::Icon("bar/build"));
        Click(Named(kind->id).In(*BuildPanel::Get()));
        Wait(0.2f);
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // entries themselves.
        EXPECT_EQ(UiProbe::Audit(), std::vector<std::string>{});
        // Screen y grows upward here: the bottom of the info panel has to lie above the top of the
        // main bar.
        EXPECT_GT(Widget::Of(BuildInfoPanel::Get()->Object()).ScreenRect().min.y,
                  Widget::Of(MainBar::Get()->Object()).ScreenRect().max.y);
        if (kind->GetCraftCost().items.size() > 4) Shot(kind->id);
        Close(*BuildPanel::Get());

        const Ref<Construction> building = &Raise(kind->id, kClearing);
        if (const auto* workshop = building->GetComponent<Factory>()) {
            for (const CraftData* recipe : workshop->items) {
                const CraftCostData cost = recipe->GetCraftCost();
                // Items, fillers and requirements share one row of slots. Two items, one filler
                // and one requirement need four, and a recipe with more than the panel has could
                // not be shown in full.
                EXPECT_LE(cost.items.size() + cost.fillers.size() + cost.requirements.size(),
                          FactoryPanel::Get()->cost_slots.size())
                    << recipe->id;
            }
        }
        ClickAt(building->Position());
        Wait(0.2f);
        EXPECT_EQ(UiProbe::Audit(), std::vector<std::string>{});
        Click({"Demolish", "拆除"});
        Click({"Confirm", "确定"});
        // The next building goes up on the same clearing, so this one must be gone first.
        WaitUntil(
            "it to go", [&] { return !building; }, 3);
    }
}

TEST_F(Interface, AZoneGathersTheChosenResourceFirst) {
    const ZonePanel& panel = *ZonePanel::Get();
    const Vector3 flag = Standing("pioneer_flag").Position();
    const Vector3 tree = Gatherable::GetNearest(ItemData::Get("wood"), flag + kClearing, 99)->Position();
    // The zone's centre lies 4 from the tree toward the flag and the pile of planks 7, so the pile
    // is 3 from the centre and a rival to the tree.
    const Vector3 centre = tree + (flag - tree).Normalized() * 4;
    Item::Create(ItemData::Get("plank"), tree + (flag - tree).Normalized() * 7, 500);
    PanTo(centre);
    Click(Label::Icon("bar/zone"));
    ClickAt(centre);
    const Ref<Zone> zone = Zone::GetAll()[0];
    Click(Label::Icon("ui/plus").In(panel));
    // One click on plus is to make two, so a new zone must already ask for one worker by itself.
    WaitUntil("two colonists to be sent", [&] { return zone->GetWorkable()->CountAssignedWorkers() == 2; });

    Click(Named("wood").In(panel));
    EXPECT_EQ(zone->GetPriority(), ItemData::Get("wood"));
    Wait(0.4f);
    Shot("zone");
    // As with a workshop's recipe, clicking the chosen resource again takes the choice back.
    Click(Named("wood").In(panel));
    EXPECT_EQ(zone->GetPriority(), nullptr);
    Click({"Remove zone", "移除采集区"});
    Wait(0.3f);
    EXPECT_FALSE(zone || panel.IsVisible());
}

}  // namespace
}  // namespace Marrowvale
