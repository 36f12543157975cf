/*
 * Follows a building from placement ghost to unpaid site, paid site and finished house, with
 * cancelling and upgrading as side branches. Ghosts come from CreateBuildMode and end in
 * FinishBuild or CancelBuild; sites take PayBuildCost first and then AddProgress or
 * FinishProgress. What the rest of the game sees is checked after these calls: the stock, the
 * saved records, the navigation mesh, build limits, room for colonists and nearest-object lookups.
 * Objects are looked up again through Construction::GetAll after a SaveAndLoad, because pointers
 * taken before it must not be relied on.
 */
#include "platform/nav/nav_mesh.h"
#include "platform/render/model_renderer.h"
#include "units/colonists/colonist_attribute.h"
#include "units/combat/destructible.h"
#include "world/building_fixture.h"
#include "world/buildings/house.h"
#include "world/buildings/storage.h"
#include "world/construction/buildable.h"
#include "world/construction/create_wall.h"
#include "world/objects/interactable.h"
#include "world/objects/selectable.h"
#include "world/production/workable.h"

namespace Marrowvale {
namespace {

class Buildings : public BuildingFixture {
protected:
    // Joins the names of whatever is visible, with "Built" standing for the finished mesh.
    // Expecting a single name therefore also proves that no second stage shows at the same time.
    static std::string Shown(const Construction& building) {
        std::string names = building.built_mesh->IsActive() ? "Built" : "";
        for (const SceneObject* stage : building.building_mesh) names += stage->IsActive() ? stage->name : "";
        return names;
    }
    // The small radius matters: with a larger one, NearestPoint could answer with free ground
    // beside an obstacle, and a blocked spot would pass as walkable.
    static bool IsWalkable(Vector3 pos) { return NavMesh::Get()->NearestPoint(pos, 0.15f).has_value(); }
    // Moves the ghost without running a step, so a test that needs the world to react to it must
    // call Step itself. The ghost stays in build mode until FinishBuild or CancelBuild.
    static Buildable& Ghost(std::string_view id, Vector3 pos) {
        Construction& ghost = *Construction::CreateBuildMode(Kind(id));
        ghost.Object().SetPosition(pos);
        return *ghost.GetBuildable();
    }
};

TEST_F(Buildings, ASiteWaitsForItsPayThenRisesStageByStage) {
    Construction* site = &Site("carpenter");
    const float hours = site->GetProgressDuration();
    // Twice the needed hours are offered before payment, so work leaking into an unpaid site would
    // be enough to finish it.
    site->AddProgress(hours * 2);
    EXPECT_FALSE(site->HasPaidCost());
    EXPECT_EQ(Shown(*site), "Foundation");
    EXPECT_EQ(Construction::GetNearestUnassigned({}, 10), nullptr);

    // Stock for two is laid in and payment is made twice, so a second charge could go through and
    // would show. One cost's worth of wood has to remain.
    Afford("carpenter", 2);
    EXPECT_EQ(Construction::GetNearestUnassigned({}, 10), site);
    site->PayBuildCost();
    site->PayBuildCost();
    EXPECT_EQ(Count("wood"), Kind("carpenter")->GetItemCost(ItemData::Get("wood")));
    site->AddProgress(hours / 2);
    SaveAndLoad();
    site = Construction::GetAll()[0];
    EXPECT_EQ(Shown(*site), "Walls");

    int completions = 0;
    site->OnConstructionComplete.Connect(site, [&] { ++completions; });
    site->AddProgress(hours / 2);
    EXPECT_EQ(Shown(*site), "Roofing") << "the full time is not yet enough";
    // Half plus half lands exactly on the duration and still shows the roof, so completion needs
    // progress beyond it. FinishProgress then meets a finished building and must not raise the
    // event again.
    site->AddProgress(0.01f);
    site->FinishProgress();
    EXPECT_EQ(Shown(*site), "Built");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(site->GetComponent<Workable>()->GetWorkerAmount(), 1);
    EXPECT_EQ(Construction::GetNearestUnassigned({}, 10), nullptr);
}

TEST_F(Buildings, CancellingRefundsWhatWasPaidOnceAndLeavesNoRecord) {
    // Nothing was paid for this site, so a refund would create goods out of nothing.
    Site("house").CancelConstruct();
    EXPECT_TRUE(Stock().IsEmpty());

    Afford("house");
    const int cost = Stock().CountItems();
    Construction& site = Site("house");
    EXPECT_TRUE(Stock().IsEmpty());
    // The second call comes before a step has removed the site, and must find nothing left to
    // refund; otherwise the stock would hold twice the cost.
    site.CancelConstruct();
    site.CancelConstruct();
    EXPECT_EQ(Stock().CountItems(), cost);
    EXPECT_EQ(House::CountMaxPopulation(), 0) << "a site on its way out must not pass for finished";
    Step();
    EXPECT_TRUE(Construction::GetAll().empty());
    EXPECT_TRUE(Saved().buildings.empty());
}

TEST_F(Buildings, AnUpgradeReplacesItsBuildingAndCancellingBringsThatBack) {
    const Vector3 spot{4, 0, 7};
    Construction& tent = *Construction::Create(Kind("tent"), spot, Quaternion::Yaw(30));
    tent.Upgrade(Kind("house"));
    EXPECT_EQ(Construction::GetAll().size(), 1u) << "it cannot be paid";

    Afford("house");
    tent.Upgrade(Kind("house"));
    // The test runs no step between the upgrade and the save, so the save must already leave out
    // the replaced tent. Two buildings after the load would mean that both were written.
    SaveAndLoad();
    ASSERT_EQ(Construction::GetAll().size(), 1u);
    Construction& site = *Construction::GetAll()[0];
    EXPECT_TRUE(site.data == Kind("house") && site.IsConstructing() && site.HasPaidCost());

    site.CancelConstruct();
    SaveAndLoad();
    ASSERT_EQ(Construction::GetAll().size(), 1u);
    const Construction& back = *Construction::GetAll()[0];
    EXPECT_TRUE(back.data == Kind("tent") && back.IsCompleted());
    // Place and yaw have to survive two replacements and two loads. The stock for the house was
    // spent on the upgrade, so being able to afford one again shows that the refund arrived.
    EXPECT_EQ(back.Position(), spot);
    EXPECT_NEAR(back.Object().Rotation().EulerAngles().y, 30, 0.01f);
    EXPECT_TRUE(Kind("house")->HasCraftCost());
}

TEST_F(Buildings, SitesCountTowardLimitsButOnlyFinishedOnesTowardRequirementsAndRoom) {
    const Buildable& in_hand = Ghost("diwan", {20, 0, 0});
    EXPECT_TRUE(Kind("diwan")->HasRequirements() && in_hand.CheckBuildLimit())
        << "a ghost leaves room for itself";
    Site("diwan").CancelConstruct();
    EXPECT_TRUE(Kind("diwan")->HasRequirements()) << "a cancelled site gives its place back at once";

    Construction& diwan = Site("diwan");
    EXPECT_FALSE(diwan.HasPaidCost());
    EXPECT_FALSE(Kind("diwan")->HasRequirements()) << "an unpaid site takes the only place";
    EXPECT_FALSE(Ghost("diwan", {20, 0, 0}).CheckBuildLimit());
    // The unfinished storage is found by the global lookup but not by the active one, which
    // accepts it once FinishProgress has run.
    EXPECT_EQ(Storage::GetNearestActive({}, 9), nullptr);
    EXPECT_NE(Storage::GetNearestGlobal({}, 9), nullptr);
    diwan.FinishProgress();
    EXPECT_FALSE(Kind("diwan")->HasRequirements());
    EXPECT_NE(Storage::GetNearestActive({}, 9), nullptr);

    // A well that is being turned into a water wheel still counts as a well.
    Kind("well")->build_limit = 1;
    Construction& well = Raise("well", {-20, 0, 0});
    Afford("saqiya");
    well.Upgrade(Kind("saqiya"));
    Step();
    EXPECT_TRUE(Construction::IsAtLimit(*Kind("well")));

    Raise("house");
    Raise("mansion");
    Site("house");
    EXPECT_EQ(Construction::CountConstructions(Kind("house")), 2);
    EXPECT_EQ(Construction::CountConstructions(GroupData::Get("dwelling")), 2);
    EXPECT_EQ(House::CountMaxPopulation(), 4 + 4 + 8);

    // Three entries of the same kind ask for three houses, not for one house named three times.
    // The count of 2 checked above falls short, and one more raised house meets it.
    Kind("tent")->craft_requirements.assign(3, Kind("house"));
    EXPECT_FALSE(Kind("tent")->HasRequirements());
    Raise("house");
    EXPECT_TRUE(Kind("tent")->HasRequirements());
}

TEST_F(Buildings, UpgradesAreOfferedForAFinishedBuildingSelectedAlone) {
    std::vector<Construction*> offered;
    Construction::onShowUpgrades.Connect(&Game(),
                                         [&](Construction* building) { offered.push_back(building); });
    Construction& tent = Raise("tent");
    // With each selected alone, the unfinished tent and the garden must offer nothing and the
    // finished tent must. The Select after the loop adds a second tent without clearing the first,
    // so that pair must stay silent too.
    for (const Construction* building : {&Site("tent"), &Raise("garden"), &tent}) {
        Selectable::UnselectAll();
        building->GetSelectable()->Select();
    }
    Raise("tent").GetSelectable()->Select();
    EXPECT_EQ(offered, std::vector{&tent});
}

TEST_F(Buildings, TheLandmarkCheersEveryone) {
    ColonistAttribute& needs = *Settle({20, 0, 0}).GetAttributes();
    Step();
    needs.SetAttribute(AttributeType::Happiness, 50);
    // An ordinary house is finished first, so a bonus granted for just any completion would push
    // happiness past the expected 50 + 20.
    Site("house").FinishProgress();
    Site("civilized_landmark").FinishProgress();
    EXPECT_EQ(needs.GetAttributeValue(AttributeType::Happiness), 70);
}

TEST_F(Buildings, EachBlocksPathsWhileItStandsAndKeepsItsSlotsFree) {
    for (ConstructionData* kind : ConstructionData::GetAll()) {
        SCOPED_TRACE(kind->id);
        Construction* building = Construction::Create(kind, {}, Quaternion::Yaw(10));
        ASSERT_NE(building, nullptr);
        EXPECT_FALSE(IsWalkable({}));
        for (const GroupData* group : kind->groups) EXPECT_TRUE(building->GetSelectable()->HasGroup(group));
        // A wall is too long for a ring: those who aim at its ends stop beside it.
        const float slack = kind->id == "wall" ? building->GetInteractable()->use_range : 0.4f;
        for (const Vector3 slot :
             building->GetInteractable()->GetInteractPositions(LayerMask::Of(Layer::Floor)))
            EXPECT_TRUE(NavMesh::Get()->NearestPoint(slot, slack));
        // The kinds take turns on the same spot, so the old one has to be gone, and its ground
        // walkable again, before the next check of blocked ground means anything.
        building->Kill();
        Step();
        EXPECT_TRUE(IsWalkable({}));
    }
}

TEST_F(Buildings, AGhostTakesNoPartInTheWorldAndLeavesNoTrace) {
    const std::size_t strings = Saved().unique_strings.size();
    const std::size_t inventories = Saved().inventories.size();
    for (const char* id : {"bakery", "trading_post"}) {
        Buildable& ghost = Ghost(id, {});
        Step();
        EXPECT_TRUE(IsWalkable({}));
        EXPECT_EQ(Selectable::GetNearest({}, 5), nullptr);
        EXPECT_EQ(Destructible::GetNearest({}, 5), nullptr);
        EXPECT_EQ(Construction::GetNearestUnassigned({}, 5), nullptr);
        ghost.CancelBuild();
        // FinishBuild reaches a ghost that was already called off and must not turn it into a
        // building.
        ghost.FinishBuild();
        Step();
    }
    EXPECT_TRUE(Construction::GetAll().empty());
    EXPECT_TRUE(Saved().buildings.empty());
    EXPECT_EQ(Saved().unique_strings.size(), strings);
    EXPECT_EQ(Saved().inventories.size(), inventories);
}

TEST_F(Buildings, AGhostJudgesItsGround) {
    Raise("house", {10, 0, 0});
    // The ghosts stand 6 and 4 units from the house, which puts the limit of overlap between those
    // distances.
    EXPECT_FALSE(Ghost("house", {4, 0, 0}).CheckIfOverlap());
    EXPECT_TRUE(Ghost("house", {6, 0, 0}).CheckIfOverlap());

    const Buildable& at_the_edge = Ghost("house", {49, 0, 0});
    EXPECT_TRUE(at_the_edge.CheckValidFloor());
    EXPECT_FALSE(at_the_edge.CheckIfFlatGround());

    Spawn("{layer: Floor, position: [2.5, 0, 0], BoxCollider: {}}");
    // The box lies beside the origin, not under it, and still lifts the answer to its top at 0.5.
    // Floor under the outer parts of the footprint counts, or the house would sink into the step.
    EXPECT_NEAR(at_the_edge.FindBuildPosition(at_the_edge.floor_layer, {}).y, 0.5f, 0.001f);

    EXPECT_FALSE(Ghost("mine", {}).CheckValidSnap());
    // The ghost starts 3 units from the deposit and is pulled onto it. The same spot is free for
    // the mine but taken for a house.
    Buildable& mine = Ghost("mine", {27, 0, 30});
    mine.FindAutoPosition();
    EXPECT_LT(Distance(mine.Position(), {30, 0, 30}), 0.001f);
    EXPECT_FALSE(mine.CheckIfOverlap());
    EXPECT_TRUE(Ghost("house", {30, 0, 30}).CheckIfOverlap());
}

TEST_F(Buildings, TheGridRoundsHalvesToEven) {
    Buildable& ghost = Ghost("house", {});
    ghost.grid_size = 2;
    // With cells of 2, x = 3 is 1.5 cells and goes to 2 cells, or 4, while z = 1 is half a cell
    // and goes to 0. Height is left as it is.
    EXPECT_EQ(ghost.FindGridPosition({3, 0.3f, 1}), (Vector3{4, 0.3f, 0}));
    // In quarter turns, 45 degrees is 0.5 and goes to 0, and 135 is 1.5 and goes to 2, or 180.
    // Neither 46 nor -50 is a tie; the latter lands on -90, which equals 270.
    for (const auto& [yaw, snapped] : {std::pair{45.f, 0.f}, {46.f, 90.f}, {135.f, 180.f}, {-50.f, 270.f}})
        EXPECT_LT(Angle(Buildable::FindGridRotation(Quaternion::Yaw(yaw)), Quaternion::Yaw(snapped)), 0.1f)
            << yaw;
}

TEST_F(Buildings, APlacedGhostIsSolidAgain) {
    Buildable& ghost = Ghost("house", {});
    const ModelRenderer& look = *ghost.Object().GetComponentInChildren<ModelRenderer>();
    ghost.SetModelColor({0.9f, 0, 0, 0.5f}, true);
    EXPECT_TRUE(look.material.IsBlended());
    ghost.FinishBuild();
    EXPECT_TRUE(look.IsEnabled() && !look.material.IsBlended() && look.material.color == Color::White());
    // No step runs after FinishBuild, so the placed house has to block paths and be open to attack
    // at once.
    EXPECT_FALSE(IsWalkable({}));
    EXPECT_NE(Destructible::GetNearest({}, 5), nullptr);
}

TEST_F(Buildings, AWallLineEndsWithTheStock) {
    auto& tool = *Spawn("CreateWall: {}").GetComponent<CreateWall>();
    tool.data = Kind("wall");
    tool.creating = true;
    Afford("wall", 2);
    // A segment runs from the previous end to the given point and is centred between them: from 7
    // to 14 the second stands at 10.5. The third cannot be paid, which switches the tool off.
    for (const float x : {7.f, 14.f, 21.f}) tool.createFenceSegment({x, 0, 0});
    EXPECT_FALSE(tool.Object().IsActive());
    ASSERT_EQ(Construction::GetAll().size(), 2u);
    EXPECT_EQ(Construction::GetAll()[1]->Position(), (Vector3{10.5f, 0, 0}));
    for (float x = 0; x <= 14; x += 0.5f) EXPECT_FALSE(IsWalkable({x, 0, 0})) << "a gap at " << x;
}

}  // namespace
}  // namespace Marrowvale
