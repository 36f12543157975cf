/*
 * Checks that units get where they are sent, by path or in a straight line, and stop where they
 * should. Tests set obstacles on the mesh, vary game speed and frame rate, move a target, or save
 * and load midway, then compare positions. Game speed and frame rate matter because together they
 * set how far a unit travels in one frame, and long strides could carry it past a goal or through
 * a wall.
 */
#include "core/data/spawn_data.h"
#include "support/unit_fixture.h"

namespace Marrowvale {
namespace {

using WalkingTest = UnitFixture;

TEST_F(WalkingTest, ReachesEverySlotInTheSameGameTimeAtAnySpeedAndFrameRate) {
    Interactable* house =
        PlaceTarget({}, "Interactable: {use_range: 3.5, actions: [doze]}, NavObstacle: {size: [5, 3, 5]}");
    // Stands between the start at x = -10 and the house, so the straight way is blocked.
    Place({-6, 0, 0}, "NavObstacle: {size: [1, 3, 9]}");
    std::vector<Character*> crew;
    for (int index = 0; index < house->use_max; ++index) crew.push_back(&Hire());
    // One fast walker makes the strides long: 10 * 4 / 15 is about 2.7 in a frame at speed 4 and
    // 15 frames a second.
    crew[0]->move_speed = 10;

    float usual_time = 0;
    for (const float speed : {1, 2, 3, 4}) {
        for (const float rate : {60, 15, 30, 144}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << " at " << rate << " frames a second");
            Game().SetGameSpeedMultiplier(speed);
            for (Character* unit : crew) unit->Stop();
            for (Character* unit : crew) {
                unit->Object().SetPosition({-10, 0, 1});
                unit->Order(nullptr, house);
            }
            const auto all_there = [&] {
                for (const Character* unit : crew) {
                    const Vector3 pos = unit->Position();
                    // The house reaches 2.5 from its centre on each side, and 0.1 of that is
                    // allowed as tolerance. Checked in every frame, so a short cut through a
                    // corner is caught as well.
                    EXPECT_GT(std::max(std::abs(pos.x), std::abs(pos.z)), 2.4f) << "walked through the house";
                }
                return std::ranges::all_of(crew, &Character::GetCurrentAction);
            };
            // Real seconds times speed give game time, which can be compared across all
            // combinations. The first, speed 1 at 60 frames, sets the measure.
            const float game_time = RunUntil(all_there, 15, 1 / rate) * speed;
            if (usual_time == 0) usual_time = game_time;
            EXPECT_NEAR(game_time, usual_time, 0.5f);

            // The crew has as many members as the house has slots, so a slot with nobody near
            // means that two units share another.
            for (const Vector3 slot : house->GetInteractPositions(crew[0]->ground_layer)) {
                EXPECT_NE(Character::GetNearest(slot, 1.1f), nullptr);
            }
        }
    }
}

TEST_F(WalkingTest, AUnitWithoutPathsNeverOvershoots) {
    Character& unit = *Place({}, "Character: {}").GetComponent<Character>();
    Game().SetGameSpeedMultiplier(4);
    unit.MoveTo({9, 3, 0});  // a point in the air counts as the ground below it
    // Also ends once the unit is past x = 9, so an overshoot fails the checks below without
    // waiting for it to come back.
    RunUntil([&] { return unit.IsIdle() || unit.Position().x > 9; }, 2, 1.0f / 15);
    EXPECT_TRUE(unit.IsIdle());
    EXPECT_LT(Distance(unit.Position(), {9, 0, 0}), 0.1f);
    EXPECT_TRUE(unit.IsGrounded());
}

TEST_F(WalkingTest, WorksBesideABlockedSlotButNotFromBeyondAWall) {
    const std::string spot = "Interactable: {use_range: 1, use_max: 1, actions: [doze]}";
    // The wall is 80 long on a mesh of size 60, so there is no way round it.
    Place({10, 0, 0}, "NavObstacle: {size: [1, 3, 80]}");
    // Covers x from -10.5 to -7.5, and with it the spot at -10, so the unit has to work from
    // beside its slot.
    Place({-9, 0, 0}, "NavObstacle: {size: [3, 3, 3]}");
    Character& unit = Hire();

    unit.Order(Action("doze"), PlaceTarget({-10, 0, 0}, spot));
    RunUntil([&] { return unit.GetCurrentAction() != nullptr; });

    unit.Order(Action("doze"), PlaceTarget({20, 0, 0}, spot));
    RunUntil([&] { return !unit.IsMoving(); });
    // The near face of the wall is at 9.5. The unit walks up to it and stops there without
    // starting the action, however close it came.
    EXPECT_NEAR(unit.Position().x, 9, 1);
    EXPECT_EQ(unit.GetAction(), nullptr);

    unit.OrderMoveTo({200, 0, 0});
    Step();
    EXPECT_TRUE(unit.IsIdle()) << "there is no path off the mesh";
}

TEST_F(WalkingTest, FollowsATargetThatMovesAndStandsStillInAPause) {
    Interactable* cart = PlaceTarget({10, 0, 0}, "Interactable: {use_range: 1, actions: [doze]}");
    Character& unit = Hire();
    unit.Order(nullptr, cart);
    RunFor(0.3f);
    // Moved while the unit is under way, so a path fixed at the start would lead to an empty
    // place.
    cart->Object().SetPosition({0, 0, -12});

    Game().Pause();
    const Vector3 before = unit.Position();
    RunFor(1);
    EXPECT_EQ(unit.Position(), before);
    Game().Unpause();
    RunUntil([&] { return unit.GetCurrentAction() != nullptr; });
    EXPECT_TRUE(cart->IsInRange(unit.Position(), 1.6f));
}

TEST_F(WalkingTest, ASpawnedUnitComesBackWhereItWasAndABlankRotationStaysSound) {
    Character* beast = Character::Create(SpawnData::Get("beast"), {1, 0, 2});
    // Kept as a copy, since loading replaces the scene and the unit has to be looked up again.
    const std::string uid = beast->UID();
    beast->MoveTo({8, 0, 2});
    RunFor(4);
    // Blanks the saved rotation. Loading has to turn it into a plain, unrotated pose.
    beast->SData().rot = {};
    SaveAndLoad();

    beast = Character::Get(uid);
    ASSERT_NE(beast, nullptr);
    EXPECT_NEAR(beast->Position().x, 8, 0.5f);
    EXPECT_EQ(beast->Object().Rotation(), Quaternion{});

    beast->SetFacing(Vector3::Right());
    RunFor(1);
    // The direction to its own position has no length, so the unit must keep the facing it has.
    beast->FaceToward(beast->Position());
    RunFor(1);
    EXPECT_NEAR(beast->Object().Forward().x, 1, 1e-3f);

    beast->Kill();
    SaveAndLoad();
    // A death is saved too: the unit does not come back with the load.
    EXPECT_EQ(Character::Get(uid), nullptr);
}

}  // namespace
}  // namespace Marrowvale
