/*
 * Checks how a character's orders, reserved slots, waits and temporary bonuses take turns. Orders
 * are either the player's or automatic, and wait in a queue behind the current one. The tests mix
 * them, stop or cancel some, and look at what the unit turns to next. Game speed and pauses are
 * varied for waits and bonuses.
 */
#include "platform/anim/animator.h"
#include "support/unit_fixture.h"

namespace Marrowvale {
namespace {

class OrdersTest : public UnitFixture {
protected:
    // `store` is listed first, but a bed has no storage, so an order that names no action ends up
    // as `doze`.
    Interactable* Bed(Vector3 pos) {
        return PlaceTarget(pos, "Interactable: {use_range: 1, use_max: 1, actions: [store, doze]}");
    }

    Character& unit = Hire();
};

TEST_F(OrdersTest, AnInterruptionComesFirstThenTheInterruptedThenTheQueue) {
    Interactable* first = Bed({3, 0, 0});
    Interactable* second = Bed({-3, 0, 0});
    unit.OrderNext(nullptr, first);
    unit.OrderMoveToNext({0, 0, 5});
    RunUntil([&] { return unit.GetCurrentAction() == Action("doze"); });

    unit.OrderInterupt(Action("doze"), second);
    // The interrupted doze has gone back into the queue, ahead of the walk: 1 + 1 = 2.
    EXPECT_EQ(unit.CountQueuedOrders(), 2);
    for (Interactable* expected : {second, first}) {
        RunUntil([&] { return unit.GetCurrentActionTarget() == expected; });
        // Ends the current order only, and the unit goes on to the next in the queue.
        unit.Stop();
    }
    RunFor(3);
    EXPECT_LT(Distance(unit.Position(), {0, 0, 5}), 0.5f);
}

TEST_F(OrdersTest, CancellingAutomaticOrdersSparesThePlayers) {
    Interactable* bed = Bed({3, 0, 0});
    unit.Order(Action("doze"), nullptr, true);
    // With the current order automatic as well, cancelling drops three of the four and leaves the
    // player's in the queue.
    for (const bool automatic : {true, false, true}) unit.OrderNext(Action("doze"), bed, automatic);
    unit.CancelAutoOrders();
    EXPECT_TRUE(unit.IsIdle());
    EXPECT_EQ(unit.CountQueuedOrders(), 1);

    RunFor(2);
    unit.CancelAutoOrders();
    EXPECT_EQ(unit.GetCurrentActionTarget(), bed);

    Interactable* far_bed = Bed({12, 0, 0});
    for (const bool automatic : {true, false}) {
        unit.Order(Action("doze"), far_bed, automatic);
        // The bed is 9 from the first one, so after a single frame the unit is still on its way.
        Step();
        unit.CancelAutoOrders();
        EXPECT_EQ(unit.IsIdle(), automatic) << "an automatic walk ends with its order, the player's goes on";
    }
}

TEST_F(OrdersTest, ASlotIsHeldUntilItsUserLeavesDiesOrIsDestroyed) {
    Interactable* bed = Bed({3, 0, 0});
    const std::function<void(Character&)> departures[] = {
        [](Character& user) { user.MoveTo({}); },
        [](Character& user) { user.CancelOrders(); },
        [](Character& user) { user.Kill(); },
        [](Character& user) { user.Object().Destroy(); },
    };
    // A fresh user is hired for each case, as some departures kill or destroy it. At a speed of 4
    // it covers about 0.4 in 0.1 seconds, well short of the bed, while 2 seconds are ample to
    // arrive.
    for (const auto& depart : departures) {
        for (const float seconds : {0.1f, 2.0f}) {  // on the way, and once there
            Character& user = Hire();
            user.Order(Action("doze"), bed);
            RunFor(seconds);
            unit.Order(nullptr, bed);
            // The only slot is reserved as soon as the user sets out, so this order is turned
            // down.
            EXPECT_TRUE(unit.IsIdle());
            EXPECT_EQ(Character::GetAllTargeting(bed), std::vector{&user});

            depart(user);
            Step();
            EXPECT_EQ(Character::CountTargetingTarget(bed), 0);
        }
    }
}

TEST_F(OrdersTest, AWaitFollowsTheSpeedOutlastsAPauseAndAdmitsNoSecond) {
    Game().SetGameSpeedMultiplier(4);
    int calls = 0;
    unit.WaitFor(2, [&] { ++calls; });
    // Ignored while the first wait runs. Had it been accepted, `calls` would end up 10 higher.
    unit.WaitFor(0.1f, [&] { calls += 10; });
    Game().Pause();
    // 2 seconds at speed 4 pass in 0.5, although the game is paused.
    EXPECT_NEAR(RunUntil([&] { return !unit.IsWaiting(); }), 0.5f, 0.03f);

    // At speed 0 a wait ends with the next frame and still makes its call, where scaled time would
    // never get there.
    Game().SetGameSpeedMultiplier(0);
    unit.WaitFor(2, [&] { ++calls; });
    Step();
    EXPECT_EQ(calls, 2);
}

TEST_F(OrdersTest, AStrongerOrLongerBonusReplacesAnotherAndSetsThePace) {
    const Animator& animator = *unit.GetComponent<Animator>();
    unit.SetTempBonusEffect(BonusType::MoveSpeed, 1, 0.02f);
    // Weaker and no longer than the first, so it changes nothing and the factor stays 1 + 1 = 2.
    unit.SetTempBonusEffect(BonusType::MoveSpeed, 0.9f, 0.02f);
    EXPECT_EQ(unit.GetBonusMult(BonusType::MoveSpeed), 2);
    // Weaker but longer, so it does replace the first. It lasts 0.08 hours * 25 = 2 game seconds,
    // or 1 real second at speed 2: still on after 0.5, gone after 1.1.
    unit.SetTempBonusEffect(BonusType::MoveSpeed, 0.5f, 0.08f);

    Game().SetGameSpeedMultiplier(2);
    unit.MoveTo({25, 0, 0});
    RunFor(0.5f);
    // The bonus and the game speed multiply: 1.5 * 2 = 3 times the colonist's speed of 4.
    EXPECT_NEAR(unit.GetMove().x, 4 * 3, 0.1f);
    EXPECT_EQ(animator.speed, 3);
    EXPECT_TRUE(animator.IsPlaying("move"));
    RunFor(0.6f);
    EXPECT_EQ(animator.speed, 2);
    Game().Pause();
    Step();
    EXPECT_EQ(animator.speed, 0);
}

}  // namespace
}  // namespace Marrowvale
