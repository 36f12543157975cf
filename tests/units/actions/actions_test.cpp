/*
 * Checks what colonists do with an order from start to finish: gathering, hauling, building,
 * crafting, harvesting in a zone, sleeping, eating and trading. Tests place targets around a unit
 * hired at the origin, give it an order or a job, and let frames run until the stock, the bag or
 * the unit's state shows the result. Deliveries are read from the global inventory, so the
 * expected totals follow from the bag's limit of 5 and the amounts placed.
 */
#include "core/game/the_game.h"
#include "support/unit_fixture.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_attribute.h"
#include "units/jobs/works.h"
#include "world/construction/construction.h"
#include "world/economy/trader.h"
#include "world/objects/item.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"
#include "world/production/zone.h"

namespace Marrowvale {
namespace {

class ActionsTest : public UnitFixture {
protected:
    Interactable* Tree(Vector3 pos, int wood) {
        return PlaceTarget(
            pos,
            "Interactable: {use_range: 1, actions: [gather]}, Workable: {workers: 1}, Gatherable: "
            "{item: wood, harvest_speed: 200, value: " +
                std::to_string(wood) + "}");
    }
    // Its inventory is not marked `global: false` as a colonist's bag is, so what is delivered
    // here shows up in `InStock`.
    Interactable* Store() {
        return PlaceTarget({-5, 0, 0},
                           "Interactable: {use_range: 1, actions: [store]}, Inventory: {}, Storage: {}");
    }
    // Stocks exactly the price of a sawpit, 5 wood and 1 stone, so no wood is left over once it is
    // built.
    static Construction& Site() {
        Saved().GetGlobalInventory().AddItem({{ItemData::Get("wood"), 5}, {ItemData::Get("stone"), 1}});
        return *Construction::Place(ConstructionData::Get("sawpit"), {5, 0, 0}, {});
    }

    // The order of these members matters: the base has started the game by now, and the two
    // references below are taken from this unit.
    Character& unit = Hire();
    Colonist& colonist = *unit.GetColonist();
    ColonistAttribute& needs = *colonist.GetAttributes();
};

// The near trees hold 23 + 8 = 31 wood and stand 4 apart. The distant one is almost 29 from the
// closer of them, too far for a gatherer to go on to by itself.
TEST_F(ActionsTest, GatherersStoreEveryLoadAndGoOnToNearbyNodesOnly) {
    Store();
    Interactable* first = Tree({4, 0, 0}, 23);
    Tree({4, 0, 4}, 8);
    const Interactable* distant = Tree({28, 0, 20}, 8);
    Character& mate = Hire();
    for (Character* gatherer : {&unit, &mate}) gatherer->Order(nullptr, first);

    RunUntil([] { return InStock("wood") == 31; }, 60);
    // Waiting until both are idle proves that they have given up the search, not just that they
    // haven't reached the distant tree yet.
    RunUntil([&] { return unit.IsIdle() && mate.IsIdle(); });
    EXPECT_EQ(distant->GetGatherable()->GetValue(), 8);
}

TEST_F(ActionsTest, AGathererWaitsForRoomAtTheStorage) {
    Interactable* store = Store();
    // With a single slot, the dozing loiterer shuts the gatherer out until it is stopped.
    store->use_max = 1;
    Character& loiterer = Hire();
    loiterer.Order(Action("doze"), store);
    unit.Order(nullptr, Tree({4, 0, 0}, 20));
    RunFor(5);
    EXPECT_EQ(InStock("wood"), 0);
    // A gatherer that keeps trying for a slot must not add to its queue with each attempt.
    EXPECT_LE(unit.CountQueuedOrders(), 3);
    loiterer.Stop();
    RunUntil([] { return InStock("wood") == 20; });
}

// The tree holds 20, but the bag takes 5 and there is nowhere to unload.
TEST_F(ActionsTest, AFullBagWithNoStorageStopsTheGatherer) {
    unit.Order(Action("gather"), Tree({2, 0, 0}, 20));
    RunFor(3);
    EXPECT_TRUE(unit.IsIdle());
    EXPECT_EQ(unit.GetInventory()->CountItems(), 5);
}

TEST_F(ActionsTest, APorterClearsPileAfterPile) {
    Store();
    Item* first = Item::Create(ItemData::Get("wood"), {3, 0, 0}, 2);
    Item::Create(ItemData::Get("wood"), {3, 0, 6}, 8);
    unit.Order(nullptr, first->GetInteractable());
    // The small pile goes to the store by itself: 2, then a full bag of 5, makes 7 and leaves 3 of
    // the 8. Had the bag been topped up from the second pile, the stock would have gone from 5 to
    // 10.
    RunUntil([] { return InStock("wood") == 7; });
    EXPECT_EQ(Item::GetAll()[0]->SData().quantity, 3);
    RunUntil([] { return InStock("wood") == 10; });
    EXPECT_TRUE(Item::GetAll().empty());
}

// One order covers it all: the builder finishes the site, stays on to craft, and carries the
// planks to the store. A plank has no ingredients, so the work can't run dry.
TEST_F(ActionsTest, ABuilderWhomThePlayerSentWorksTheWorkshopAndDeliversItsGoods) {
    Store();
    unit.Order(nullptr, Site().GetInteractable());
    RunUntil([] { return InStock("plank") == 10; });
    EXPECT_EQ(InStock("wood"), 0);
}

// Unlike the player's order above, a job ends with the building and leaves the colonist idle for
// the next job.
TEST_F(ActionsTest, AHiredBuilderIsFreeAfterwardsForTheWorkshopsJob) {
    const Construction& site = Site();
    WorkBasic* build = WorkBasic::Get<WorkBuild>();
    colonist.StartWork(build, build->FindBestTarget({}));
    RunUntil([&] { return site.IsCompleted(); });
    EXPECT_TRUE(unit.IsIdle());

    // Taken by position, and the wait below holds only if this is the factory job. A job added to
    // the definitions may move it.
    WorkBasic* craft = WorkBasic::GetAll()[1];
    colonist.StartWork(craft, craft->FindBestTarget({}));
    RunUntil([&] { return unit.GetCurrentAction() == Action("factory") && unit.IsAutoAction(); });
}

TEST_F(ActionsTest, AZoneComesBeforeANearerNodeAndIsClearedOfPilesThenCreaturesThenNodes) {
    // This tree is 1 away from the point the search starts at, so picking the zone instead shows
    // that zones outrank distance.
    Tree({-25, 0, 25}, 5);
    Interactable* tree = Tree({2, 0, 0}, 5);
    Interactable* prey = PlaceTarget({4, 0, 0}, "Interactable: {}, Destructible: {}");
    Interactable* pile = Item::Create(ItemData::Get("wood"), {6, 0, 0}, 1)->GetInteractable();
    Interactable* zone =
        PlaceTarget({0, 0, -15}, "Interactable: {}, Buildable: {}, Workable: {workers: 1}, Zone: {}");
    WorkBasic* harvest = WorkBasic::Get("job_harvest");

    // The kind of target decides, not the distance: the pile is the farthest of the three from the
    // zone, about 16.2 against 15.5 for the prey and 15.1 for the tree, yet it comes first.
    // Destroying each target brings up the next kind.
    for (Interactable* expected : {pile, prey, tree}) {
        colonist.StartWork(harvest, harvest->FindBestTarget({-25, 0, 24}));
        EXPECT_EQ(colonist.GetWorkTarget(), zone);
        EXPECT_EQ(unit.GetTarget(), expected);
        expected->Object().Destroy();
        Step();
    }
}

TEST_F(ActionsTest, SleepEndsWithFullHealthOrAnEmptyStomach) {
    needs.SetAttribute(AttributeType::Health, 60);
    unit.Order(Action("sleep"), nullptr);
    EXPECT_TRUE(unit.IsSleeping());
    // From 60 to 100 is 40 health, which takes 2 seconds at 20 a second.
    EXPECT_NEAR(RunUntil([&] { return unit.IsIdle(); }), 2, 0.1f);

    unit.Order(Action("doze"), nullptr);
    RunFor(1);
    // `doze` keeps the unit busy but does not count as sleep, even though it shares the animation.
    EXPECT_FALSE(unit.IsIdle() || unit.IsSleeping());
    needs.SetAttribute(AttributeType::Hunger, 0);
    Step();
    EXPECT_TRUE(unit.IsIdle());
}

TEST_F(ActionsTest, AMealOrderedDuringAWaitIsEatenAfterIt) {
    Saved().GetGlobalInventory().AddItem("bread", 2);
    needs.SetAttribute(AttributeType::Hunger, 50);
    unit.WaitFor(1);
    unit.Order(Action("eat"), nullptr);
    RunUntil([&] { return unit.IsIdle(); }, 2);
    // One loaf of the two is eaten: 50 + 20 = 70.
    EXPECT_EQ(needs.GetAttributeValue(AttributeType::Hunger), 70);
    EXPECT_EQ(InStock("bread"), 1);
}

TEST_F(ActionsTest, AnOrderGivenDuringAShortWaitIsCarriedOutAndTheWaitComesToNothing) {
    Interactable* store = Store();
    Saved().GetGlobalInventory().AddItem("bread", 1);
    unit.GetInventory()->AddItem(ItemData::Get("stone"), 1);
    const Ref<Item> pile = Item::Create(ItemData::Get("wood"), {0, 0, 3}, 1);
    // Each of these actions has a short wait before it takes effect. The move replaces the order
    // within that wait, so afterwards the stone is still in the bag, the pile on the ground and
    // the bread in stock.
    const struct {
        ActionBasic* action;
        Interactable* target;
    } waits[] = {
        {Action("store"), store}, {Action("take"), pile->GetInteractable()}, {Action("eat"), nullptr}};
    for (const auto& [action, target] : waits) {
        unit.Order(action, target);
        RunUntil([&] { return unit.IsWaiting(); });
        const Vector3 goal = unit.Position() + Vector3{6, 0, 0};
        unit.OrderMoveTo(goal);
        RunUntil([&] { return unit.IsIdle(); });
        EXPECT_LT(Distance(unit.Position(), goal), 0.5f) << action->id;
    }
    EXPECT_EQ(unit.GetInventory()->CountItems(), 1);
    EXPECT_TRUE(pile);
    EXPECT_EQ(InStock("bread"), 1);

    // An order that only joins the queue lets the wait end as it would have.
    unit.Order(Action("store"), store);
    RunUntil([&] { return unit.IsWaiting(); });
    unit.OrderMoveToNext({6, 0, 6});
    RunUntil([&] { return Distance(unit.Position(), {6, 0, 6}) < 0.5f; });
    EXPECT_EQ(InStock("stone"), 1);
}

TEST_F(ActionsTest, AVisitOpensTheShopOnceAndAMereWalkEnds) {
    Character* customer = nullptr;
    Trader::onOpenTrade.Connect(&unit, [&](Character* who, Trader*) { customer = who; });
    unit.Order(nullptr, PlaceTarget({0, 0, 9}, "Interactable: {actions: [move]}"));
    unit.OrderNext(nullptr,
                   PlaceTarget({9, 0, 0}, "Interactable: {actions: [shop]}, Inventory: {}, Trader: {}"));
    RunUntil([&] { return customer == &unit; });

    // The open shop holds the game paused under this key, and the unit could not walk on before it
    // is lifted.
    TheGame::Get()->UnpauseScript(Trader::kPause);
    customer = nullptr;
    unit.OrderInterupt(nullptr, PlaceTarget({9, 0, 9}, "Interactable: {actions: [move]}"));
    // Also stops when a shop opens, so a wrong visit shows at once.
    RunUntil([&] { return colonist.IsIdle() || customer; });
    EXPECT_FALSE(customer) << "an interrupted visit is over";
}

}  // namespace
}  // namespace Marrowvale
