/*
 * Checks the working side of the colony: workshops, resource nodes, mines, work zones, and
 * buildings or creatures that act on their surroundings. Production tests take a workplace through
 * assigning workers, adding progress, paying and delivering, and compare the nearest-node lookups
 * with a plain scan. Influence tests measure effects as differences, so that changes which happen
 * anyway cancel out. Timing matters throughout: several effects appear after a step or a periodic
 * scan, and objects are looked up again after a load.
 */
#include <fmt/core.h>

#include "core/data/attribute_data.h"
#include "core/save/unique_id.h"
#include "platform/input/input.h"
#include "platform/render/light.h"
#include "units/character/character.h"
#include "units/colonists/colonist_attribute.h"
#include "units/combat/destructible.h"
#include "world/building_fixture.h"
#include "world/buildings/bonus_aura.h"
#include "world/buildings/faith_architecture.h"
#include "world/buildings/tower_attack.h"
#include "world/construction/buildable.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/objects/wander.h"
#include "world/production/factory.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"
#include "world/production/zone.h"

namespace Marrowvale {
namespace {

class Production : public BuildingFixture {
protected:
    // The selectable group follows the item: wood goes to the wood group and anything else to
    // mineral. With no destroy delay, a used-up node does not linger for a set time.
    Gatherable& Node(Vector3 pos, std::string_view item = "wood") {
        return *Spawn(
                    fmt::format("{{position: [{}, {}, {}], Selectable: {{groups: [{}]}}, Interactable: {{}}, "
                                "Workable: {{}}, Gatherable: {{item: {}, destroy_delay: 0}}}}",
                                pos.x, pos.y, pos.z, item == "wood" ? "wood" : "mineral", item))
                    .GetComponent<Gatherable>();
    }
    // Looked up by id at each call, since loads rebuild the scene. Null means that the deposit is
    // gone.
    static Gatherable* Seam() {
        const SceneObject* seam = UniqueID::GetByID("seam");
        return seam ? seam->GetComponent<Gatherable>() : nullptr;
    }
};

TEST_F(Production, AWorkshopPaysAndDeliversWhenItsWorkersHaveDoneABatch) {
    Factory& carpenter = *Raise("carpenter").GetComponent<Factory>();
    RunFor(0.1f);
    // Worker progress is scaled by the frame time. Dividing by it makes one call worth a full
    // batch, and the extra 0.1 percent guards against rounding.
    const float whole_batch = carpenter.GetProgressMax() / kFrame * 1.001f;
    // The stock is one piece short of a batch, so the work must not even begin.
    Afford("plank", carpenter.item_quantity - 1);
    carpenter.AddWorkerProgress(whole_batch);
    EXPECT_EQ(carpenter.GetProgress(), 0);

    Afford("plank");
    carpenter.AddWorkerProgress(whole_batch);
    // Takes one piece's cost after the work is done but before delivery, which leaves the stock
    // short again.
    Stock().PayCraftCost(CraftData::Get("plank"));
    RunFor(0.1f);
    EXPECT_EQ(Count("plank"), 0) << "the wood was taken meanwhile";

    Afford("plank");
    // No new work is added here, so the finished progress must have been kept. One step pays,
    // delivers the batch and starts over from zero.
    Step();
    EXPECT_EQ(Count("plank"), carpenter.item_quantity);
    EXPECT_EQ(Count("wood"), 0);
    EXPECT_EQ(carpenter.GetProgress(), 0);
}

TEST_F(Production, AWorkshopSeeksWorkersOnlyWhileItCanUseThem) {
    Factory& orchard = *Site("orchard").GetComponent<Factory>();
    Step();
    // The request for 9 is cut to the workplace's maximum of 3. The orchard is still a site at
    // this point, so it must not seek workers yet.
    orchard.GetWorkable()->SetWorkerAmount(9);
    EXPECT_EQ(orchard.GetWorkable()->GetWorkerAmount(), 3);
    EXPECT_EQ(Factory::GetNearestUnassigned({}, 9), nullptr);
    orchard.GetConstruction()->FinishProgress();
    EXPECT_EQ(Factory::GetNearestUnassigned({}, 9), &orchard);
    // Without a recipe there is nothing to make, so the finished orchard stops asking for workers.
    orchard.UnselectItem();
    EXPECT_EQ(Factory::GetNearestUnassigned({}, 9), nullptr);
}

TEST_F(Production, ChildrenComeByThemselvesUntilTheHousesAreFull) {
    Factory& court = *Raise("family_court").GetComponent<Factory>();
    Raise("tent", {20, 0, 0});
    Stock().AddItem(ItemData::Get("food_date"), 500);
    Step();
    // Three batches are brought almost to their end and finish without workers. The tent has room
    // for two, so the third must bring nobody, though food is plentiful.
    for (int batch = 0; batch < 3; ++batch) {
        court.SetProgress(court.GetProgressMax() - 0.001f);
        RunFor(0.2f);
    }
    ASSERT_EQ(Colonist::CountPopulation(), 2);
    EXPECT_TRUE(court.IsPopCap());
    EXPECT_LT(Colonist::GetAll()[0]->Position().z, -3);
}

TEST_F(Production, ARecipeChosenInAPauseIsInASaveOfThatPause) {
    Raise("orchard");
    RunFor(0.5f);
    Game().Pause();
    Factory::GetAll()[0]->SelectItem(CraftData::Get("olive"));
    // The pause keeps running frames without progress, so the choice has to reach the save
    // although production stands still.
    RunFor(0.5f);
    EXPECT_EQ(Factory::GetAll()[0]->GetProgress(), 0);
    SaveAndLoad();
    EXPECT_EQ(Factory::GetAll()[0]->GetSelected()->id, "olive");

    Game().Pause();
    // An emptied choice does not come back empty: after the load the workshop has its default
    // recipe again.
    Factory::GetAll()[0]->UnselectItem();
    SaveAndLoad();
    EXPECT_EQ(Factory::GetAll()[0]->GetSelected(), Factory::GetAll()[0]->default_item);
}

TEST_F(Production, TowerDefenceHastensTheListedWorkshops) {
    Raise("carpenter");
    Raise("weaver");
    Saved().SetCustomInt("GamePattern", 1);
    // The load lets the workshops start anew with the pattern set. The carpenter is among those
    // hastened to 4, and the weaver keeps 1.
    SaveAndLoad();
    EXPECT_EQ(Factory::GetAll()[0]->worker_work_speed, 4);
    EXPECT_EQ(Factory::GetAll()[1]->worker_work_speed, 1);
}

TEST_F(Production, TheNearestNodeIsTheOneThatAScanFindsWhateverChanges) {
    // The fixed seed makes a failing round repeatable.
    Random random(7);
    // Whole numbers, so that there are many ties.
    const auto anywhere = [&] {
        return Vector3{static_cast<float>(random.Range(-9, 9)), 0, static_cast<float>(random.Range(-9, 9))};
    };
    for (int i = 0; i < 120; ++i) Node(anywhere(), i % 3 ? "wood" : "stone");
    const ItemData* stone = ItemData::Get("stone");
    // A reference to the live list, so the picks and scans below follow nodes as they are removed.
    const auto& all = Gatherable::GetAll();

    for (int round = 0; round < 200; ++round) {
        // The rounds take turns at moving a node, changing its workers, emptying it and running a
        // step. A lookup that keeps its own index has to notice these changes before its next
        // answer.
        Gatherable& node = *random.Pick(all);
        if (round % 4 == 0) node.Object().SetPosition(anywhere());
        if (round % 4 == 1 && node.GetWorkable()) node.GetWorkable()->SetWorkerAmount(random.Range(0, 3));
        if (round % 4 == 2) node.AddValue(-node.GetValue());
        if (round % 4 == 3) Step();

        const Vector3 pos = anywhere();
        const auto range = static_cast<float>(random.Range(0, 12));
        const Gatherable* ignore = random.Pick(all);
        const auto other_rock = [&](const Gatherable& n) {
            return n.IsAlive() && n.item == stone && &n != ignore;
        };
        const auto short_handed = [](const Gatherable& n) {
            return n.CanHarvest() && n.GetWorkable()->CanBeAssigned();
        };
        // The lookups must agree with the scan on ties too, so both have to prefer the same one of
        // several equally near nodes.
        ASSERT_EQ(Gatherable::GetNearest(stone, pos, range, ignore),
                  FindNearest(all, pos, range, other_rock));
        ASSERT_EQ(Gatherable::GetNearestUnassigned(pos, range), FindNearest(all, pos, range, short_handed));
    }
    // The cast selects the overload for groups. A null group must match nothing, not everything.
    EXPECT_EQ(Gatherable::GetNearest(static_cast<GroupData*>(nullptr), {}, 99), nullptr);
}

TEST_F(Production, AMineWorksItsDepositUntilThatIsGoneForGood) {
    Raise("mine", Seam()->Position());
    SaveAndLoad();
    Gatherable* mine = Construction::GetAll()[0]->GetComponent<Gatherable>();
    EXPECT_TRUE(mine->CanHarvest());
    EXPECT_EQ(mine->GetHarvestItem()->id, "iron_ore");

    // The ghost comes and goes on a deposit that a real mine already covers. Its leaving must not
    // undo the hold of that mine.
    Construction& ghost = *Construction::CreateBuildMode(Kind("mine"));
    ghost.Object().SetPosition(Seam()->Position());
    Step();
    ghost.GetBuildable()->CancelBuild();
    Step();
    EXPECT_FALSE(Seam()->GetSelectable()->selection_active) << "a passing ghost must not free the deposit";

    // The ore is taken from the deposit through the mine, so the loss outlives the mine. Mines
    // raised here later therefore report 2 left of 3.
    mine->AddValue(-1);
    Construction::GetAll()[0]->Kill();
    Step();
    EXPECT_TRUE(Seam()->GetSelectable()->selection_active);

    // Two mines side by side must not take each other for the deposit once it is gone.
    Raise("mine", Seam()->Position());
    Raise("mine", Seam()->Position());
    SaveAndLoad();
    mine = Construction::GetAll()[0]->GetComponent<Gatherable>();
    EXPECT_EQ(std::pair(mine->GetValue(), mine->GetMaxValue()), std::pair(2, 3));
    // Takes the last 2 through one mine. After the load the deposit must stay gone, and a mine
    // still standing there has nothing to harvest.
    mine->AddValue(-2);
    SaveAndLoad();
    EXPECT_EQ(Seam(), nullptr);
    EXPECT_FALSE(Construction::GetAll()[0]->GetComponent<Gatherable>()->CanHarvest());
}

TEST_F(Production, ANodeMayAskForAToolAndYieldOtherThings) {
    Gatherable& node = Node({});
    const Character* bare_handed =
        Spawn("{UniqueID: {}, Selectable: {}, Character: {}}").GetComponent<Character>();
    // A tool alone is a preference; bare hands are refused once it is also required.
    node.harvest_tool = GroupData::Get("tool_axe");
    EXPECT_TRUE(node.CanHarvest(bare_handed));
    node.tool_required = true;
    EXPECT_FALSE(node.CanHarvest(bare_handed));

    LootData nothing;
    // An empty loot table and a null entry both fall back to the node's own item. Gold is one
    // entry of three, so 300 draws give about 100.
    node.loots = {&nothing, nullptr, ItemData::Get("gold")};
    int gold = 0;
    for (int draw = 0; draw < 300; ++draw) gold += node.GetHarvestItem() != node.item;
    EXPECT_NEAR(gold, 100, 35);
}

TEST_F(Production, AZoneOffersWhatLiesInsideWithItsPriorityFirst) {
    Zone& zone = *Zone::Create(ZoneType::Harvest, {}, 10);
    zone.GetBuildable()->FinishBuild();
    // The zone is finished but empty, and an empty zone must not call for workers.
    EXPECT_EQ(Zone::GetNearestUnassigned({}, 99), nullptr);

    // Height does not count, so the nodes 30 and 40 units up are inside. The node exactly 10 from
    // the centre is outside, as the border is excluded.
    Gatherable& tree = Node({2, 30, 0});
    Gatherable& rock = Node({9, 40, 0}, "stone");
    const Gatherable& on_the_line = Node({10, 0, 0});
    Item::Create(ItemData::Get("wood"), {1, 0, 1}, 5);
    // The colony's own tent stands inside the zone but must not be counted as something to
    // destroy; the plain destructible after it is.
    Raise("tent", {-5, 0, 0});
    Spawn("{Selectable: {}, Interactable: {}, Destructible: {}}");
    // The zone looks around at intervals, so the run has to be long enough for a scan to take
    // place.
    RunFor(1.1f);
    EXPECT_EQ(
        std::tuple(zone.CountGatherablesInZone(), zone.CountItemsInZone(), zone.CountDestructiblesInZone()),
        std::tuple(2, 1, 1));
    EXPECT_EQ(Zone::GetNearestUnassigned({}, 99), &zone);
    EXPECT_EQ(zone.GetNearestGatherable(nullptr, {}, 99), &tree);
    EXPECT_TRUE(tree.GetSelectable()->IsOutlined() && !on_the_line.GetSelectable()->IsOutlined());

    // With stone as priority the farther rock comes before the tree, and the wood on the ground is
    // no longer offered.
    zone.SetPriority(rock.item);
    EXPECT_EQ(zone.GetNearestGatherable(nullptr, {}, 99), &rock);
    EXPECT_EQ(zone.GetNearestItem({}, 99), nullptr);
    // No stone is left in the zone, so the next scan has to drop the priority, or the zone would
    // go on asking for something it lacks.
    rock.Kill();
    RunFor(1.1f);
    EXPECT_EQ(zone.GetPriority(), nullptr);

    zone.Kill();
    Step();
    EXPECT_FALSE(tree.GetSelectable()->IsOutlined());
    EXPECT_TRUE(Saved().zones.empty());
}

using Influence = BuildingFixture;

TEST_F(Influence, AFinishedTowerShootsFoesWithinItsRange) {
    const auto foe_at = [this](float x) {
        return Spawn(fmt::format(
                         "{{position: [{}, 0, 0], Selectable: {{}}, Destructible: {{target_team: Enemy}}, "
                         "SphereCollider: {{center: [0, 2, 0]}}}}",
                         x))
            .GetComponent<Destructible>();
    };
    Construction& site = Site("watchtower");
    const TowerAttack& tower = *site.GetComponent<TowerAttack>();
    // Stands exactly at the range. It must stay unhurt even after the nearer foe is dead, so the
    // limit itself is out of reach.
    const Destructible* far = foe_at(tower.attack_range);
    Destructible* near = foe_at(-8);
    RunFor(3);
    EXPECT_EQ(near->GetHP(), 100);

    site.FinishProgress();
    // Stopping just short of the cooldown leaves time for one shot, so the loss equals a single
    // hit.
    RunFor(tower.attack_cooldown - 0.1f);
    EXPECT_EQ(near->GetHP(), 100 - tower.attack_damage);
    near->Kill();
    RunFor(4);
    EXPECT_EQ(far->GetHP(), 100);

    Saved().CompleteTech("tech_archery", 1);
    EXPECT_GT(tower.GetAttackDamage(), tower.attack_damage);
    site.GetSelectable()->Select();
    EXPECT_TRUE(tower.IsRangeShown());
}

TEST_F(Influence, AnAuraReachesThoseNearItOnceItsBuildingIsFinished) {
    const Colonist& near = Settle({8, 0, 0});
    const Colonist& far = Settle({40, 0, 0});
    // Subtracting the distant colonist removes whatever changes the happiness of both and leaves
    // the effect of being near.
    const auto lead = [&] {
        return near.GetAttributes()->GetAttributeValue(AttributeType::Happiness) -
               far.GetAttributes()->GetAttributeValue(AttributeType::Happiness);
    };
    Construction::CreateBuildMode(Kind("garden"));
    PassHours(0.1f);
    EXPECT_EQ(lead(), 0) << "a ghost";
    Construction& site = Site("garden");
    PassHours(0.1f);
    EXPECT_EQ(lead(), 0) << "an unpaid site";
    Afford("garden");
    site.PayBuildCost();
    PassHours(0.1f);
    EXPECT_EQ(lead(), 0) << "a paid site";

    site.FinishProgress();
    const BonusAura& garden = *site.GetBonus();
    const BonusAura& warehouse = *Raise("warehouse").GetBonus();
    PassHours(0.2f);
    // The gain is the aura's value per game hour, here over 0.2 hours. The warehouse raises speed
    // and does not disturb this figure.
    EXPECT_NEAR(lead(), garden.value * 0.2f, 0.05f);
    EXPECT_EQ(near.GetCharacter()->GetTempBonusEffectValue(BonusType::MoveSpeed), warehouse.value);
    EXPECT_EQ(far.GetCharacter()->GetTempBonusEffectValue(BonusType::MoveSpeed), 0);
}

TEST_F(Influence, FaithStopsInAPauseAndFadesWhenThePlayerIsAway) {
    ColonistAttribute& needs = *Settle({}).GetAttributes();
    // Resets energy to the same 50 before measuring, so the runs can be compared and do not reach
    // the ends of the scale.
    const auto energy_gain = [&] {
        needs.SetAttribute(AttributeType::Energy, 50);
        RunFor(2.5f, 0.1f);
        return needs.GetAttributeValue(AttributeType::Energy) - 50;
    };
    Step();
    // The 2.5 seconds of one measurement in game hours. A finished mosque adds one point per hour
    // to the unaided change.
    const float hours = 2.5f * Game().GetGameTimeSpeed();
    const float unaided = energy_gain();
    Construction& mosque = Site("mosque", {30, 0, 0});
    EXPECT_NEAR(energy_gain(), unaided, 0.01f);
    mosque.FinishProgress();
    EXPECT_NEAR(energy_gain() - unaided, hours, 0.01f);

    Game().Pause();
    EXPECT_EQ(energy_gain(), 0);
    Game().Unpause();

    // A timer at zero stands for a player who has been away too long: the gain turns into an equal
    // loss until a key press brings it back.
    mosque.Object().GetComponentInChildren<FaithArchitecture>()->stop_timer = 0;
    EXPECT_NEAR(energy_gain() - unaided, -hours, 0.01f);
    Input::Inject::KeyDown(Key::A);
    EXPECT_NEAR(energy_gain() - unaided, hours, 0.01f);
}

TEST_F(Influence, ALightFollowsDuskAndDawnOnly) {
    Light& light = *Spawn("{Light: {}, LightControl: {light: .}}").GetComponent<Light>();
    for (const auto& [hour, expected] :
         {std::pair{12.f, 0.5f}, {18.f, 0.498f}, {22.f, 0.5f}, {5.f, 0.504f}}) {
        Saved().day_time = hour;
        // Set back before each step, so the change belongs to one hour alone. A step of 0.1 takes
        // off 0.002 at 18 and adds 0.004 at 5, while noon and late evening leave the light as it
        // is.
        light.intensity = 0.5f;
        Step(0.1f);
        EXPECT_NEAR(light.intensity, expected, 0.0001f) << hour;
    }
}

TEST_F(Influence, AWandererStrollsAboutItsHome) {
    const SceneObject& goat = Spawn(
        "{position: [9, 0, 9], UniqueID: {}, Selectable: {}, Character: {}, Wander: {wander_range: 4, "
        "wander_interval: 2}}");
    float farthest = 0;
    for (int second = 0; second < 20; ++second) {
        // Sampling once a second for 20 seconds covers several strolls. More than 1 shows that the
        // goat moves; less than 4.5 shows that strolls are measured from home and do not add up to
        // a drift.
        RunFor(1);
        farthest = std::max(farthest, Distance(goat.Position(), {9, 0, 9}));
    }
    EXPECT_GT(farthest, 1);
    EXPECT_LT(farthest, 4.5f);
}

}  // namespace
}  // namespace Marrowvale
