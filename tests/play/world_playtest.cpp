/*
 * Plays a colony through the mouse and keyboard and then checks the game's own objects for the
 * result. The usual path is StartColony, Allow where research or goods are wanting, ChooseBuilding
 * to take a ghost in hand, and a click or drag to place it. Steps that are not under test, such as
 * finishing a site, are done by direct calls. The save test compares two snapshots from
 * DescribeMap, one taken before the save and one after the load.
 */
#include <fmt/core.h>

#include <map>

#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "core/services/the_controls.h"
#include "platform/nav/nav_mesh.h"
#include "platform/render/light.h"
#include "platform/render/model_renderer.h"
#include "platform/terrain/terrain.h"
#include "play/support/playtest.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "units/combat/destructible.h"
#include "world/buildings/tower_attack.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/construction/create_wall.h"
#include "world/economy/inventory.h"
#include "world/nature/ground_cover.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/production/factory.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"
#include "world/production/zone.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {
namespace {

class World : public Playtest {
protected:
    // The seed belongs to options, which outlive the fixture, and the save test raises it. Without
    // this, later tests would run on other maps.
    ~World() override { options.seed = given_seed; }

    void StartColony() { Start("Colony_Bagdad"); }
    void Nightfall() {
        SaveData::Get()->day_time = 22;
        // Returns once the darkness has passed 0.99, so that a shot taken next shows full night
        // and not the change to it.
        WaitUntil(
            "the night", [] { return Atmosphere::Get()->Darkness() > 0.99f; }, 60);
    }

    static ConstructionData* Kind(std::string_view id) { return ConstructionData::Get(id); }
    static Construction& Building(std::string_view uid) {
        return *UniqueID::GetByID(uid)->GetComponent<Construction>();
    }
    static Vector3 Ground(float x, float z) { return Terrain::Get()->OnGround({x, 0, z}); }
    static int Count(std::string_view item) { return Inventory::GetGlobal()->CountItem(ItemData::Get(item)); }

    static bool IsShown(const Component& part) { return part.GetComponent<ModelRenderer>()->IsEnabled(); }

    /// Grants the research and the goods for one of that kind.
    static void Allow(std::string_view id) {
        for (const CraftData* tech : Kind(id)->craft_requirements) SaveData::Get()->CompleteTech(tech->id, 1);
        // Adds the price of one building to the stock. A second building of the kind needs a
        // second call, and a test that counts goods must read its starting figure after this.
        Inventory::GetGlobal()->RefundCraftCost(Kind(id));
    }

    void PointAt(Vector3 point) {
        // Reveal turns a point of the world into a place on the screen. The two frames after it
        // let the ghost in hand follow the mouse.
        MoveMouse(Reveal(point));
        WaitFrames(2);
    }

private:
    std::uint64_t given_seed = options.seed;
};

/// Everything that a load must bring back, by uid. Units are left out, since they walk on.
std::map<std::string, std::string> DescribeMap() {
    std::map<std::string, std::string> objects;
    for (const Selectable* object : Selectable::GetAll()) {
        if (object->IsRemoved() || object->GetComponent<Character>()) continue;
        const Vector3 pos = object->Position();
        const Vector3 front = object->Object().Forward();
        // A new uid gets an empty text here, and every description starts with "at". Text that is
        // already filled therefore means that two objects share the uid.
        std::string& text = objects[object->UID()];
        EXPECT_TRUE(text.empty()) << "two objects are " << object->UID();
        // Positions and directions are rounded to eighths, so that tiny float differences after a
        // load do not count: 3.30 and 3.31 both become 26.
        text = fmt::format("at {} {} {} facing {} {} pickable {}", RoundToInt(pos.x * 8),
                           RoundToInt(pos.y * 8), RoundToInt(pos.z * 8), RoundToInt(front.x * 8),
                           RoundToInt(front.z * 8), object->selection_active);
        if (const auto* building = object->GetComponent<Construction>()) {
            text +=
                fmt::format(" {} built {} {} paid {} {} from {}", building->data->id, building->IsCompleted(),
                            building->built_mesh->IsActive(), building->HasPaidCost(),
                            building->GetProgress(), building->SData().upgraded_from);
        }
        // Progress is compared to a tenth, for the same reason as the rounding above.
        if (const auto* workshop = object->GetComponent<Factory>())
            text += fmt::format(" makes {} {:.1f}", workshop->GetSelected()->id, workshop->GetProgress());
        if (const auto* node = object->GetComponent<Gatherable>())
            text += fmt::format(" holds {} {}", node->GetValue(), node->GetItem()->id);
        if (const auto* zone = object->GetComponent<Zone>())
            text += fmt::format(" radius {} for {}", zone->GetSize(),
                                zone->GetPriority() ? zone->GetPriority()->id : "");
        if (const auto* pile = object->GetComponent<Item>())
            text += fmt::format(" {} {}", pile->quantity, pile->data->id);
        if (const auto* work = object->GetComponent<Workable>())
            text += fmt::format(" workers {}", work->GetWorkerAmount());
        if (const auto* health = object->GetComponent<Destructible>())
            text += fmt::format(" hp {}", health->GetHP());
    }
    // The prefix keeps an item's id from meeting an object's uid in the same map.
    for (const auto& [id, quantity] : Inventory::GetGlobalData().items)
        objects["stock " + id] = std::to_string(quantity);
    // Names the one technology that the save test starts to research.
    objects["research"] = fmt::format("{:.1f}", SaveData::Get()->GetTechProgress("tech_masonry"));
    return objects;
}

TEST_F(World, LongDuskAndDawnTakeAboutAnHourAndTheNightStaysBlue) {
    StartColony();
    const auto darkness = [] { return Atmosphere::Get()->Darkness(); };
    // Waits for the clock to reach the hour and gives the darkness at that moment. Hours must be
    // asked for in rising order: with the clock at 19.5, a call for 6.25 would return at once.
    const auto pass_to = [&](float hour, const char* shot) {
        WaitUntil(
            fmt::format("{:.2f} o'clock", hour), [&] { return SaveData::Get()->day_time >= hour; }, 120);
        if (shot) Shot(shot);
        return darkness();
    };
    SaveData::Get()->day_time = 17.5f;
    Wait(1);
    EXPECT_EQ(darkness(), 0);
    EXPECT_LT(pass_to(18, nullptr), 0.05f);
    const float early_dusk = pass_to(18.25f, "dusk");
    // Dusk has to be gradual: begun at 18.25 but not half done, still below 0.8 at 18.5, and
    // complete by 19.5.
    EXPECT_GT(early_dusk, 0.1f);
    EXPECT_LT(early_dusk, 0.5f);
    EXPECT_LT(pass_to(18.5f, nullptr), 0.8f);
    EXPECT_GT(pass_to(19.5f, "night"), 0.99f);

    // Sets the clock back to before dawn, since pass_to can only wait for a later hour of the same
    // day.
    SaveData::Get()->day_time = 5.75f;
    Wait(1);
    const float early_dawn = pass_to(6.25f, "dawn");
    EXPECT_GT(early_dawn, 0.5f);
    EXPECT_LT(early_dawn, 0.9f);
    EXPECT_LT(pass_to(7.5f, "morning"), 0.01f);
}

TEST_F(World, SelectsByClickAndByBox) {
    StartColony();
    Wait(0.5f);
    Shot("day");
    const Construction& diwan = Building("start_diwan");
    const Construction& stockpile = Building("start_stockpile");
    ClickAt(diwan.Position());
    // Compares the whole list, so a second object selected along with the diwan would fail too.
    EXPECT_EQ(Selectable::GetAllSelected().Copy(), std::vector{diwan.GetSelectable()});
    Shot("clicked");

    // Those who work would walk into the box, and outrank the buildings.
    ClickAt(diwan.Position() + Vector3{-7, 0, 3});
    DragOver(diwan.Position() + Vector3{-2, 0, 0.5f}, stockpile.Position() + Vector3{1, 0, -0.5f});
    EXPECT_TRUE(diwan.GetSelectable()->IsSelected() && stockpile.GetSelectable()->IsSelected());
    // The house lies outside the box, which shows that the drag does not simply select every
    // building.
    EXPECT_FALSE(Building("start_house").GetSelectable()->IsSelected());
    Shot("boxed");

    // Created directly, because this part is about selecting a tower and not about placing one.
    const Construction& tower = *Construction::Create(Kind("naphtha_tower"), Ground(-8, -8));
    Nightfall();
    ClickAt(tower.Position());
    EXPECT_TRUE(tower.GetComponent<TowerAttack>()->IsRangeShown());
    Shot("night");
}

TEST_F(World, PlacesAGhostOnlyWhereItMayStand) {
    StartColony();
    const int wood = Count("wood");
    const Vector3 spot = Ground(-3, -9);
    PanTo(spot);
    // A Ref turns false once its object is gone. Choosing the house must destroy the tent's ghost,
    // which is checked after PointAt has let two frames pass.
    const Ref<Construction> replaced = &ChooseBuilding("tent");
    const Ref<Construction> house = &ChooseBuilding("house");
    // Two units from the well is too close for a house, so the press and release below must leave
    // it a ghost.
    PointAt(Building("start_well").Position() + Vector3{-2, 0, 0});
    EXPECT_FALSE(replaced);
    MouseDown();
    Shot("refused");
    MouseUp();
    ASSERT_TRUE(house->IsBuildMode());

    PointAt(spot);
    MouseDown();
    // C turns the ghost while the button is held. The angle is checked after placing, so the turn
    // must also survive the release.
    Hold(Key::C, 0.1f);
    Shot("valid");
    // A ghost must not cut the navigation mesh: the spot can still be walked on here, and no
    // longer once the house is placed.
    EXPECT_TRUE(NavMesh::Get()->NearestPoint(spot, 0.3f));
    // Shift has to be down at the moment of release to keep the tool in hand, so it is let go only
    // after MouseUp.
    KeyDown(Key::LeftShift);
    MouseUp();
    KeyUp(Key::LeftShift);
    ASSERT_TRUE(house->IsConstructing());
    EXPECT_LT(Distance(house->Position(), spot), 0.5f);
    EXPECT_GT(Angle(house->Object().Rotation(), {}), 5);
    // One house has been paid for, although a second ghost is already in hand: the price is due on
    // placing, not on choosing.
    EXPECT_EQ(Count("wood"), wood - Kind("house")->GetItemCost(ItemData::Get("wood")));
    EXPECT_FALSE(NavMesh::Get()->NearestPoint(spot, 0.3f));
    Wait(0.4f);
    Shot("placed");

    // Shift left another ghost in hand. It is refused in the ford, and where it would only dip a corner.
    const Ref<Construction> next = Construction::GetAll()[Construction::GetAll().size() - 1];
    ASSERT_TRUE(next->IsBuildMode());
    Vector3 bank = Ground(-20, 20);
    // Walks towards the river by half units and stops when the ground 1.5 ahead is under water.
    // The step before found 1.0 ahead still dry, so the centre stays on land and only the edge of
    // the house gets wet.
    while (Terrain::Get()->WaterDepthAt(bank + Vector3{0, 0, 1.5f}) <= 0)
        bank = Ground(bank.x, bank.z + 0.5f);
    for (const Vector3 wet : {Ground(-20, 42), bank}) {
        ClickAt(wet);
        EXPECT_TRUE(next->IsBuildMode() && !next->GetBuildable()->CheckValidLand());
    }
    // One unit beyond the western edge of the play area is not land to build on.
    EXPECT_FALSE(Buildable::IsBuildingLand({Terrain::Get()->PlayArea().min.x - 1, 0, 0}));

    // A right click throws the ghost away and brings back the ordinary selecting mode.
    RightClickAt(bank);
    WaitFrames();
    EXPECT_FALSE(next);
    EXPECT_EQ(TheControls::Get()->GetSelectMode(), SelectMode::Select);
}

TEST_F(World, SnapsAMineOntoItsDepositAndWorksIt) {
    StartColony();
    const Gatherable& deposit = *Gatherable::GetNearest(ItemData::Get("iron_ore"), {}, 200);
    PanTo(deposit.Position());
    Allow("mine");
    Construction& mine = ChooseBuilding("mine");
    // Clicks a little beside the deposit on purpose. The mine has to snap onto it and take it as
    // its target.
    ClickAt(deposit.Position() + Vector3{3, 0, -1});
    ASSERT_TRUE(mine.IsConstructing());
    EXPECT_EQ(mine.GetComponent<GatherBuilding>()->GetTarget(), &deposit);
    Shot("site");

    // Pays for a second mine, so that the refusal must come from the deposit being taken and not
    // from missing goods.
    Allow("mine");
    const Construction& second = ChooseBuilding("mine");
    ClickAt(deposit.Position());
    EXPECT_TRUE(second.IsBuildMode());
    RightClickAt(deposit.Position());

    mine.FinishProgress();
    const int ore = deposit.GetValue();
    TheGame::Get()->SetGameSpeedMultiplier(4);
    // At least three units must go from the deposit, which takes a colonist who really works
    // there, as nothing in the test digs.
    WaitUntil(
        "a miner to dig", [&] { return deposit.GetValue() < ore - 2; }, 60);
    EXPECT_FALSE(IsShown(deposit)) << "the boulder would fill the shaft";
    Shot("worked");

    // The deposit outlives its mine, so its model must come back when the building is gone.
    mine.Kill();
    WaitUntil(
        "the boulder to show again", [&] { return IsShown(deposit); }, 5);
}

TEST_F(World, NothingGrowsThroughABuilding) {
    StartColony();
    // Looks the cover up anew on each call, because a load replaces the objects and a kept pointer
    // would not outlive it.
    const auto meadow = [] { return FindNearest(GroundCover::GetAll(), {0, 0, -17}, 99); };
    const auto hidden = [] {
        // Counts the covers for which IsShown gives false.
        return std::ranges::count(GroundCover::GetAll(), false, [](auto* cover) { return IsShown(*cover); });
    };
    // The baseline need not be zero, so later checks compare with this count.
    const auto at_first = hidden();
    const Vector3 spot = meadow()->Position();
    PanTo(spot);
    ChooseBuilding("house");
    PointAt(spot);
    EXPECT_EQ(hidden(), at_first) << "a ghost hides nothing";

    // Two buildings stand on one spot, and then the first is removed. Showing the grass at that
    // moment would be wrong, since the tent still covers part of it.
    Construction& first = *Construction::Create(Kind("orchard"), spot, Quaternion::Yaw(30));
    Construction::Create(Kind("tent"), spot);
    WaitFrames();
    first.Kill();
    Wait(1);
    EXPECT_FALSE(IsShown(*meadow())) << "the other still stands on it";
    const auto under_tent = hidden();

    // The load is tried only if the save succeeded. What is hidden must then be worked out again
    // from the buildings that came back.
    ASSERT_TRUE(TheGame::Get()->Save() && TheGame::Load());
    WaitFrames(2);
    EXPECT_EQ(hidden(), under_tent);
    // The tent is found by its place, as the one created above did not survive the load.
    FindNearest(Construction::GetAll(), spot, 1)->Kill();
    WaitUntil(
        "the grass to show again", [&] { return hidden() == at_first; }, 5);
}

TEST_F(World, DragsAWall) {
    StartColony();
    Allow("wall");
    // Both figures are read after Allow, which has just added the price of one wall to the stock.
    const std::size_t before = Construction::GetAll().size();
    const int stone = Count("stone");
    PanTo(Ground(0, -7));
    ChooseBuilding("wall");
    const Ref<Construction> tent = &ChooseBuilding("tent");
    // Ends on the well, where a tent is refused, so the tent must still be a ghost. A wall drawn
    // by this stroke would upset the count of constructions below.
    DragOver(Ground(-8, -11), Building("start_well").Position());
    ASSERT_TRUE(tent && tent->IsBuildMode()) << "a change of mind draws no wall";

    // A slow stroke, a pole a unit, and one that crosses the whole line within a frame; a flick lets go in
    // the frame that it gets there.
    const auto draw = [&](float z, float stride, bool flick = false) {
        const int standing = Construction::CountPlaced(Kind("wall"));
        ChooseBuilding("wall");
        PointAt(Ground(-11, z));
        MouseDown();
        for (float x = -11 + stride; x <= 11; x += stride) {
            // True for the last point of the stroke: at x = 11 with a stride of 22, the next would
            // be 33. A flick moves there and releases in one go, so MouseUp is skipped below.
            if (flick && x + stride > 11) {
                ReleaseAt(Reveal(Ground(x, z)));
            } else {
                PointAt(Ground(x, z));
            }
        }
        if (!flick) MouseUp();
        WaitFrames();
        // Tests the line at every unit from -10 to 9. If anywhere on it can still be walked on,
        // there is a gap between two walls.
        for (float x = -10; x < 10; ++x)
            EXPECT_FALSE(NavMesh::Get()->NearestPoint(Ground(x, z), 0.3f)) << "a gap at " << x << ", " << z;
        return Construction::CountPlaced(Kind("wall")) - standing;
    };
    ASSERT_EQ(draw(-7, 1), 3);
    EXPECT_EQ(Count("stone"), stone - 3 * Kind("wall")->GetItemCost(ItemData::Get("stone")));
    Shot("laid");

    // Drags again without choosing the wall anew. The count may hold just the three walls from the
    // first line.
    DragOver(Ground(-8, -11), Ground(8, -11));
    EXPECT_EQ(Construction::GetAll().size(), before + 3) << "the tool is spent";

    const int fast = draw(-15, 22);
    EXPECT_GE(fast, 3);
    const int flicked = draw(-23, 22, true);
    EXPECT_GE(flicked, 3);
    Shot("laid_fast");

    // Longer frames get the builders through their work in fewer steps.
    frame_time = 0.1f;
    const int walls = 3 + fast + flicked;
    WaitUntil(
        "the builders to finish", [&] { return Construction::CountConstructions(Kind("wall")) == walls; },
        90);
    Shot("built");
    Nightfall();
    Shot("night");

    // Calls the wall tool directly, with one pole at z = 39 and the next at 46, so the segment
    // itself must refuse the water without any help from the mouse handling.
    CreateWall::Get()->lastPole = Ground(-20, 39);
    CreateWall::Get()->createFenceSegment(Ground(-20, 46));
    EXPECT_EQ(Construction::CountPlaced(Kind("wall")), walls) << "no wall stands in the river";
}

TEST_F(World, MarksAZone) {
    StartColony();
    const Gatherable& tree = *Gatherable::GetNearest(ItemData::Get("wood"), {-10, 0, -15}, 99);
    // Puts the centre 3 units from the tree, on the side towards the flag, so that the tree falls
    // within the zone.
    const Vector3 center =
        tree.Position() + (Building("start_flag").Position() - tree.Position()).Normalized() * 3;
    PanTo(center);
    Click(Label::Icon("bar/zone"));
    ASSERT_EQ(Zone::GetAll().size(), 1u);
    const Zone& zone = *Zone::GetAll()[0];
    PointAt(center);
    EXPECT_EQ(zone.GetSize(), zone.size_min);
    // With a zone in hand the wheel changes its radius, which starts at the smallest size.
    TurnWheel(-1);
    Wait(0.5f);
    EXPECT_GT(zone.GetSize(), zone.size_min);
    Shot("ghost");

    ClickAt(center);
    WaitFrames();
    EXPECT_TRUE(zone.GetSelectable()->IsSelected() && tree.GetSelectable()->IsOutlined());
    // Nobody is ordered to the zone: the colony has to send exactly one worker by itself.
    WaitUntil("a colonist to be sent", [&] { return zone.GetWorkable()->CountAssignedWorkers() == 1; });
    Nightfall();
    Shot("night");
}

TEST_F(World, AMapChangedInEveryWayComesBackTheSame) {
    for (const char* scene : {"Colony_Bagdad", "Colony_Damascus", "Colony_Cairo"}) {
        SCOPED_TRACE(scene);
        // Gives each of the three scenes a different seed. The fixture's destructor puts the old
        // one back.
        ++options.seed;
        Start(scene);
        // With the speed at 0, the colony does not work on while the changes are made and
        // described.
        TheGame::Get()->SetGameSpeedMultiplier(0);
        const Vector3 flag = Building("start_flag").Position();
        const auto site = [&](std::string_view id, float x) -> Construction& {
            // Uses x both as the offset and as the angle, so the sites stand apart and face
            // different ways, and a lost rotation would show.
            return *Construction::Place(Kind(id), flag + Vector3{x, 0, -20}, Quaternion::Yaw(x));
        };
        const auto nearest = [&](std::string_view item) {
            return Gatherable::GetNearest(ItemData::Get(item), flag, 200);
        };

        // From here on, sites are left at different stages: finished, partly built, just placed
        // and cancelled. Each has state of its own to bring back.
        site("carpenter", -20).FinishProgress();
        site("watchtower", -10).AddProgress(1.25f);
        site("mosque", 0);
        site("wall", 10);
        site("tent", 20).CancelConstruct();
        // The upgrade costs goods, so they are put into the stock first.
        Inventory::GetGlobal()->RefundCraftCost(Kind("mansion"));
        Building("start_house").Upgrade(Kind("mansion"));
        Building("start_stockpile").GetDestructible()->Kill();
        Building("start_diwan").GetDestructible()->TakeDamage(300);
        Building("start_orchard").GetComponent<Factory>()->SelectItem(CraftData::Get("olive"));
        Building("start_orchard").GetComponent<Factory>()->SetProgress(0.5f);
        Building("start_well").GetComponent<Workable>()->SetWorkerAmount(0);
        Construction::Create(Kind("mine"), nearest("iron_ore")->Position());
        nearest("wood")->AddValue(-9999);
        nearest("stone")->AddValue(-7);
        nearest("clay")->GetWorkable()->SetWorkerAmount(2);
        Inventory::GetGlobal()->DropItem(ItemData::Get("reed"), flag + Vector3{2, 0, 2}, 9);
        TechManager::StartTechResearch(TechData::Get("tech_masonry"));
        SaveData::Get()->SetTechProgress("tech_masonry", 2);
        Zone& zone = *Zone::Create(ZoneType::Harvest, nearest("stone")->Position(), 17);
        zone.GetBuildable()->FinishBuild();
        zone.SetPriority(ItemData::Get("stone"));
        // Lets the kills and the cancelled site take effect, so that the snapshot does not
        // describe objects on their way out.
        WaitFrames(2);
        const auto before = DescribeMap();

        // A ghost in hand is no part of the game.
        Construction::CreateBuildMode(Kind("bakery"));
        Zone::CreateBuildMode(ZoneType::Harvest);
        ASSERT_TRUE(TheGame::Get()->Save() && TheGame::Load());
        WaitFrames();
        // Holds the loaded colony still while it is described.
        TheGame::Get()->Pause();
        WaitFrames(2);

        auto after = DescribeMap();
        // Must come before the loop, as after[uid] adds an entry for a missing uid. It also
        // catches extra objects, which a loop over the old map cannot see.
        EXPECT_EQ(after.size(), before.size());
        for (const auto& [uid, text] : before) EXPECT_EQ(after[uid], text) << uid;
        // Removes the save that this round has written, so that none is left behind for the next
        // scene.
        SaveData::Delete(SaveData::file_loaded);
    }
}

}  // namespace
}  // namespace Marrowvale
