/*
 * Checks the helpers that find ground, read layer masks, request paths and run delayed callbacks.
 * The scenes hold a few colliders or a flat mesh, so the expected points can be worked out by
 * hand. Some helpers also write their out parameter on failure, which is checked along with the
 * return value.
 */
#include "core/services/game_tool.h"
#include "core/services/nav_mesh_tool.h"
#include "core/services/physics_tool.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

using namespace PhysicsTool;
using GroundToolsTest = SceneFixture;

constexpr LayerMask kFloor = LayerMask::Of(Layer::Floor);

TEST_F(GroundToolsTest, FloorRaysFallBackToTheLevelAndThenTheOrigin) {
    Spawn("{BoxCollider: {size: [4, 2, 4]}, layer: Floor}");
    // The box is 2 high about the origin, so its top is at 1. A ray of 9 reaches it, a ray of 2
    // stops at 3 and falls back to height 0 below its start, and one that points up never meets
    // that level.
    EXPECT_LT(Distance(RaycastFloorPos({1, 5, 0}, {0, -9, 0}, kFloor), {1, 1, 0}), 0.001f);
    EXPECT_EQ(RaycastFloorPos({1, 5, 0}, {0, -2, 0}, kFloor), (Vector3{1, 0, 0}));
    EXPECT_EQ(RaycastFloorPos({1, 5, 0}, {0, 9, 0}, kFloor), Vector3{});
    Vector3 point;
    EXPECT_FALSE(RaycastFloorPos({1, 5, 0}, {}, kFloor, point));
    EXPECT_EQ(point, (Vector3{1, 5, 0}));
    EXPECT_FALSE(FindGroundPosition({9, 0, 0}, point, 999));
    EXPECT_EQ(point, Vector3{});
}

TEST_F(GroundToolsTest, GroundIsNeitherOneselfNorWhatLiesUnderAnObstacle) {
    Spawn("Terrain: {size: 20, margin: 0}");
    const SceneObject& unit = Spawn("children: {Body: {BoxCollider: {}, position: [0, 1, 0]}}");
    // From 2 the probe ends at 1, inside the unit's own Body, which does not count as ground.
    EXPECT_FALSE(DetectGround(unit, {0, 2, 0}, 1, LayerMask::All()));
    EXPECT_TRUE(DetectGround(unit, {0, 2, 0}, 2.1f, LayerMask::All()));

    Spawn("{BoxCollider: {trigger: true}, position: [5, 1, 0]}");
    Vector3 point;
    EXPECT_FALSE(FindGroundPositionObstacle({}, kFloor, point, true, 999));
    // The flag decides whether triggers are ignored: with false the trigger box blocks the spot,
    // with true it does not.
    EXPECT_FALSE(FindGroundPositionObstacle({5, 3, 0}, kFloor, point, false, 999));
    EXPECT_TRUE(FindGroundPositionObstacle({5, 3, 0}, kFloor, point, true, 999));
    EXPECT_EQ(point, (Vector3{5, 0, 0}));
}

TEST_F(GroundToolsTest, MasksListTheirLayersFromTheTopAndTheSignIsNoLayer) {
    EXPECT_EQ(LayerMaskToLayers({513}), (std::vector{Layer::Floor, Layer::Default}));
    EXPECT_TRUE(IsAnyLayerInLayerMask({Layer::Unit, Layer::Floor}, {512}));
    EXPECT_FALSE(IsLayerInLayerMask(Layer{31}, LayerMask::All()));
}

TEST_F(GroundToolsTest, PathRequestsSnapTheirEndsOrFail) {
    const auto request = [](float max_dist) {
        NavMeshToolPath answer;
        // The callback writes to a local, so the answer has to arrive before CalculatePath
        // returns.
        NavMeshTool::CalculatePath({}, {11, 0, 0}, 1, max_dist,
                                   [&](const NavMeshToolPath& path) { answer = path; });
        EXPECT_TRUE(answer.completed);
        EXPECT_NE(answer.success, answer.path.empty());
        return answer;
    };
    EXPECT_FALSE(request(4).success);
    Spawn("NavMesh: {size: 16}");
    EXPECT_FALSE(request(2).success);
    // A mesh of 16 ends at x = 8, which is 3 short of the goal at 11: within 4 but not within 2.
    EXPECT_EQ(request(4).GetDestination(), (Vector3{8, 0, 0}));
    Spawn("{NavObstacle: {size: [1, 1, 30]}, position: [4, 0, 0]}");
    EXPECT_NEAR(request(4).GetDestination().x, 3, 0.3f);
}

TEST_F(GroundToolsTest, RoutinesWithoutAnOwnerRunUntilStopped) {
    std::string calls;
    // Started first, yet it waits for the a, so b comes second.
    GameTool::StartTimedRoutine(GameTool::WaitUntil([&] { return !calls.empty(); }, [&] { calls += 'b'; }));
    GameTool::StartTimedRoutine(GameTool::WaitFor(0.1f, [&] { calls += 'a'; }));
    GameTool::StartTimedRoutine(GameTool::WaitFor(0.1f, {}));
    GameTool::StopTimedRoutine(GameTool::StartTimedRoutine(GameTool::WaitFor(0.1f, [&] { calls += 'x'; })));
    RunFor(0.3f);
    EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace Marrowvale
