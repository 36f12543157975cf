/*
 * Checks how a NavMesh finds routes: the status and corners of a path, its clearance from
 * obstacles, and the nearest walkable point. The tests spawn scenes from YAML and mostly query
 * right after a change, without a step between, so answers must reflect the obstacles as they now
 * stand. Length and Footsteps turn corners into a distance and into close samples, which show what
 * happens between the corners.
 */
#include "platform/nav/nav_mesh.h"

#include "platform/math/random.h"
#include "platform/nav/nav_obstacle.h"
#include "platform/terrain/terrain.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

using Status = NavPath::Status;

// Counting from 1 makes a path of no corner or a single one 0 long, with no subtraction from an
// unsigned size.
float Length(const NavPath& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        length += Distance(path.corners[i - 1], path.corners[i]);
    return length;
}

/// Points a few centimetres apart, all along the way.
std::vector<Vector3> Footsteps(const NavPath& path) {
    std::vector<Vector3> steps;
    for (const Vector3 corner : path.corners) {
        if (steps.empty()) steps.push_back(corner);
        // A corner 0.5 away is reached by way of 0.2, 0.4 and 0.5; the tolerance then ends the
        // loop, and the corner itself is among the steps.
        while (Distance(steps.back(), corner) > 0.001f)
            steps.push_back(MoveTowards(steps.back(), corner, 0.2f));
    }
    return steps;
}

class NavMeshTest : public SceneFixture {
protected:
    NavMesh& Make(const std::string& yaml) { return *Spawn(yaml).GetComponent<NavMesh>(); }
};

TEST_F(NavMeshTest, PathsFollowObstaclesWithinTheSameFrame) {
    NavMesh& mesh = Make("NavMesh: {size: 40}");
    const auto cross = [&] { return mesh.FindPath({-10, 0, 1}, {10, 0, -1}); };
    EXPECT_EQ(cross().corners.size(), 2u);

    SceneObject& wall = Spawn("NavObstacle: {size: [1, 2, 20]}");
    SceneObject& twin = Spawn("NavObstacle: {size: [1, 2, 20]}");
    EXPECT_EQ(cross().status, Status::Complete);
    // The near end of the wall is rounded with about 0.4 to spare: 13.1 to (-0.9, 10.4), 1.8
    // across and 14.6 to the goal make 29.5, against 20.1 straight through.
    EXPECT_NEAR(Length(cross()), 29.5f, 1);
    // Both obstacles cover the same ground, so taking one away must not open what the other still
    // blocks.
    twin.Destroy();
    Step();
    EXPECT_GT(Length(cross()), 28);

    // Three times 20 is 60, longer than the mesh is wide, so there is no way round. The path then
    // ends before the wall, level with the goal: 0.5 of wall and 0.4 of clearance give x = -0.9.
    wall.SetLocalScale({1, 1, 3});
    EXPECT_EQ(cross().status, Status::Partial);
    EXPECT_LT(Distance(cross().corners.back(), {-0.9f, 0, -1}), 0.3f);
    wall.SetPose({0, 0, 5}, Quaternion::Yaw(90));
    EXPECT_EQ(cross().corners.size(), 2u);
    // Back at the origin the turned wall would cut the line again, so the straight path shows that
    // an inactive obstacle does not count.
    wall.SetPosition({});
    wall.SetActive(false);
    EXPECT_EQ(cross().corners.size(), 2u);
}

TEST_F(NavMeshTest, TheNearestPointHeedsDistanceHeightAndArea) {
    Spawn("NavObstacle: {shape: Cylinder, radius: 5}");
    NavMesh& mesh = Make("NavMesh: {size: 40}");
    EXPECT_EQ(mesh.NearestPoint({7, 1, 3}, 2), (Vector3{7, 0, 3}));
    // The cylinder's radius of 5 and the clearance of 0.4 give 5.4. From x = 1 that is 4.4 away,
    // which is why a reach of 4 finds nothing below.
    EXPECT_NEAR(mesh.NearestPoint({1, 0, 0}, 9).value().Length(), 5.4f, 0.3f);
    EXPECT_EQ(mesh.NearestPoint({900, 0, 3}, kInfinity).value().x, 20);
    EXPECT_FALSE(mesh.NearestPoint({1, 0, 0}, 4));
    EXPECT_FALSE(mesh.NearestPoint({7, 3, 3}, 2));
    EXPECT_FALSE(mesh.NearestPoint({7, 0, 3}, 2, 2));
    // The start lies inside the cylinder, and a path does not quietly begin from the nearest free
    // point instead.
    EXPECT_EQ(mesh.FindPath({}, {9, 0, 9}).status, Status::Invalid);
}

TEST_F(NavMeshTest, InAThicketPathsArriveStayClearAndHardlyStray) {
    NavMesh& mesh = Make("NavMesh: {size: 64}");
    Random random(5);
    const auto anywhere = [&] {
        return Vector3{random.Range(-30.0f, 30.0f), 0, random.Range(-30.0f, 30.0f)};
    };
    // Footprints are taken after the pose is set, so that they describe the obstacles where they
    // finally stand.
    std::vector<Footprint> footprints;
    for (int i = 0; i < 200; ++i) {
        SceneObject& object =
            Spawn(i % 10 ? "NavObstacle: {shape: Cylinder}" : "NavObstacle: {size: [3, 1, 0.2]}");
        object.SetPose(anywhere(), Quaternion::Yaw(random.Range(0.0f, 360.0f)));
        footprints.push_back(object.GetComponent<NavObstacle>()->GetFootprint());
    }
    float walked = 0;
    float direct = 0;
    for (int i = 0; i < 60; ++i) {
        const Vector3 from = mesh.NearestPoint(anywhere(), 3).value();
        const Vector3 to = mesh.NearestPoint(anywhere(), 3).value();
        const NavPath path = mesh.FindPath(from, to);
        ASSERT_EQ(path.status, Status::Complete);
        walked += Length(path);
        direct += Distance(from, to);
        for (const Vector3 step : Footsteps(path)) {
            ASSERT_TRUE(std::none_of(footprints.begin(), footprints.end(), [&](const Footprint& footprint) {
                return footprint.Covers({step.x, step.z});
            }));
        }
    }
    // Sums are compared instead of single trips, so a short trip with a large detour does not fail
    // the test by itself.
    EXPECT_LT(walked / direct, 1.08f);
}

TEST_F(NavMeshTest, ShippedLandscapesHaveLevelHomesFordsAndCliffs) {
    const struct {
        std::string name;
        Vector3 home, far_bank, mesa;
    } lands[] = {{"bagdad", {0, 0, 5}, {40, 0, 50}, {-92, 0, -84}},
                 {"damascus", {101, 0, 170}, {66, 0, 222}, {190, 0, 214}}};
    for (const auto& [name, home, far_bank, mesa] : lands) {
        SCOPED_TRACE(name);
        // The landscapes take turns in one scene; clearing it first leaves the new one's terrain
        // and obstacles alone there.
        Scene::Clear();
        NavMesh& mesh = Make("extends: landscapes/" + name);
        const Terrain& terrain = *Terrain::Get();
        for (int z = -40; z <= 5; ++z) {
            for (int x = -20; x <= 20; ++x)
                ASSERT_NEAR(terrain.HeightAt(home + Vector3{float(x), 0, float(z)}), 0, 0.2f);
        }
        const NavPath path = mesh.FindPath(home, far_bank);
        ASSERT_EQ(path.status, Status::Complete);
        EXPECT_EQ(path.corners.back(), terrain.OnGround(far_bank));
        // The far bank must be reached through shallow water, so the depth is sampled along the
        // whole way and not just at the corners.
        for (const Vector3 step : Footsteps(path)) ASSERT_LT(terrain.WaterDepthAt(step), 0.7f);
        EXPECT_EQ(mesh.FindPath(home, mesa).status, Status::Partial);
    }
}

}  // namespace
}  // namespace Marrowvale
