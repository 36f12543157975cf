/*
 * Checks that plants scattered from a seed come back the same after a load and keep to suitable
 * ground, and that spawners refill on game time. The Scatter tests grow a biome with Grow, which
 * generates as the game starts, and read the result back through Things as ids and positions. The
 * Spawners tests set up a burrow and let game hours pass with RunHours. The polygon helpers are
 * measured on hand-made corners, without a biome.
 */
#include <fmt/core.h>

#include "core/save/unique_id.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/resource/resources.h"
#include "platform/terrain/terrain.h"
#include "support/game_fixture.h"
#include "world/nature/biome_generator.h"
#include "world/nature/generator_tool.h"
#include "world/nature/spawner.h"
#include "world/objects/mv_object.h"
#include "world/objects/selectable.h"

namespace Marrowvale {
namespace {

class Scatter : public GameFixture {
protected:
    // The defaulted comparison is exact, so even the slightest drift of a position across a load
    // counts as a difference.
    struct Thing {
        bool operator==(const Thing&) const = default;

        std::string uid;
        Vector3 pos;
    };

    /// A 50 by 50 zone, with a pond, a road and a clearing.
    static void Grow(const std::string& group) {
        Resources::Provide("templates/test_tree.yaml",
                           "{UniqueID: {}, Selectable: {}, GeneratorObject: {size: 1}}");
        // The group text is pasted into the definition of the trees, so a test varies density,
        // variance or habitat while land and seed stay the same.
        StartGame(fmt::format("BiomeSpawnData: {{trees: {{{}, spawns: [{{template: test_tree}}]}}}}\n"
                              "BiomeData: {{wood: {{spawns: [trees]}}}}",
                              group),
                  "Land: {Terrain: {size: 60, margin: 0, ponds: [{at: [12, 12], radius: 8}], "
                  "roads: [{width: 4, path: [[-10, -40], [-10, 40]]}]}}\n"
                  "Site: {position: [10, 0, -12], Clearing: {radius: 6}}\n"
                  "Biome: {BiomeGenerator: {data: wood, mode: Runtime, zone: Zone, seed: 2147483647}, "
                  "children: {Zone: {BoxCollider: {size: [50, 20, 50]}}}}");
    }

    static BiomeGenerator& Generator() { return *Scene::Find<BiomeGenerator>(); }

    static std::vector<Thing> Things() {
        std::vector<Thing> things;
        for (const UniqueID* id : Generator().Object().GetComponentsInChildren<UniqueID>()) {
            things.push_back({id->uid, id->Position()});
        }
        return things;
    }
};

TEST_F(Scatter, ALoadedGameHasTheSameObjectsAndIdsButForThoseRemoved) {
    Grow("density: 30, variance: 150, random_rotation: true, random_scale: 0.2");
    std::vector<Thing> things = Things();
    ASSERT_EQ(things.size(), 51u);  // one more than 50 * 50 * 30 / 1500
    // The zone's collider marks out the area to fill. Left enabled, a box 50 units wide would stay
    // in play.
    EXPECT_FALSE(Generator().zone->IsEnabled());

    // One object is removed before the save. The load must leave it out without shifting the ids
    // or positions of the other 50.
    UniqueID::GetByID(things.back().uid)->GetComponent<Selectable>()->Remove();
    things.pop_back();
    SaveAndLoad();
    EXPECT_TRUE(Things() == things);

    // Flipping one bit gives a different seed. Having just two children, one of them the zone,
    // shows that the earlier growth was cleared away and not left beside the new.
    Generator().GenerateRandomWorld(Saved().world_seed ^ 1);
    EXPECT_EQ(Generator().Object().ChildCount(), 2);
    EXPECT_NE(Things().front().uid, things.front().uid);
    EXPECT_NE(Things().front().pos, things.front().pos);
}

TEST_F(Scatter, LeavesTheDrawsOfPlayAlone) {
    Grow("density: 10");
    // The copy freezes the state of the shared generator. If growing the world drew from it, the
    // next numbers of the two would part.
    Random untouched = Random::Shared();
    Generator().GeneratedOrLoadWorld();
    EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(Scatter, KeepsOffWaterRoadsClearingsAndNeighbours) {
    Grow("density: 40");
    const std::vector<Thing> things = Things();
    // Guards the loop below, which would pass without checking anything on an empty list.
    ASSERT_GT(things.size(), 100u);
    for (const Thing& thing : things) {
        EXPECT_EQ(Terrain::Get()->WaterDepthAt(thing.pos), 0);
        // The object's size of 1 widens what it must avoid: half the road's width makes 2 + 1,
        // tested with a little slack, and the clearing makes 6 + 1.
        EXPECT_GT(std::abs(thing.pos.x + 10), 2.9f);
        EXPECT_GE(Distance(thing.pos, {10, 0, -12}), 7);
        const auto crowds = [&](const Thing& other) { return Distance(thing.pos, other.pos) < 2; };
        // Two sizes of 1 demand a distance of 2. The thing counts itself at distance 0, so 1 means
        // that no neighbour is too close.
        EXPECT_EQ(std::ranges::count_if(things, crowds), 1);
    }
}

TEST_F(Scatter, AHabitatGathersAGroupInClumpsByTheWater) {
    Grow("density: 1.2, variance: 150, habitat: {shore: [1, 6], clumps: 1, clump_radius: 6}");
    const std::vector<Thing> things = Things();
    // The density gives 2500 * 1.2 / 1500 = 2, and one more as in the first test. Members of one
    // clump of radius 6 are less than its diameter of 12 apart.
    ASSERT_EQ(things.size(), 3u);
    for (const Thing& thing : things) {
        EXPECT_LE(Terrain::Get()->ShoreDistanceAt(thing.pos), 6);
        EXPECT_LT(Distance(thing.pos, things.front().pos), 12);
    }
}

TEST_F(Scatter, MeasuresPolygonsOnTheGroundPlan) {
    std::vector<SceneObject*> ell;
    for (const Vector3 corner : {Vector3{0, 1, 0}, {4, 2, 0}, {4, 3, 2}, {2, 4, 2}, {2, 5, 4}, {0, 6, 4}}) {
        ell.push_back(&Scene::Create("Corner"));
        ell.back()->SetPosition(corner);
    }
    // The L is a 4 by 2 strip with a 2 by 2 square on it, 8 + 4 = 12. The corners differ in
    // height, which must not matter. The point at x = 3, z = 3 lies in the notch.
    EXPECT_FLOAT_EQ(GeneratorTool::AreaSizePolygon(ell), 12);
    EXPECT_TRUE(GeneratorTool::IsPointInPolygon({1, 9, 3}, ell));
    EXPECT_FALSE(GeneratorTool::IsPointInPolygon({3, 0, 3}, ell));
    EXPECT_EQ(GeneratorTool::GetPolygonMax(ell), (Vector3{4, 0, 4}));
    // The distance is to the endless line through both points: the nearer end is more than 8 away,
    // yet the answer is 3.
    EXPECT_FLOAT_EQ(GeneratorTool::GetEdgeDist({9, 5, 3}, {0, 0, 0}, {1, 7, 0}), 3);
}

class Spawners : public GameFixture {
protected:
    static void Open(const std::string& more = "") {
        Resources::Provide("templates/test_hare.yaml", "{UniqueID: {}, Selectable: {}, Spawnable: {}}");
        StartGame("SpawnData: {hare: {template: test_hare}}",
                  "Land: {Terrain: {size: 40, margin: 0}}\n"
                  "Burrow: {UniqueID: {uid: burrow}, Spawner: {spawn_data: [hare], spawn_radius: 5}}\n" +
                      more);
    }

    // Ends only when game time moves on, so it must not be called during a pause. It can overshoot
    // by up to one fast step, so tests need some margin around the interval.
    static void RunHours(float hours) {
        const float until = Game().GetTimestamp() + hours;
        Game().SetGameSpeedMultiplier(20);
        while (Game().GetTimestamp() < until) Step(0.1f);
    }
};

TEST_F(Spawners, RefillOnATimerThatIsSavedAndStopsInAPause) {
    Open();
    RunHours(5);
    Game().Pause();
    RunFor(20, 0.1f);
    SaveAndLoad();
    // The 5 hours before the save and 2.5 after it are not enough, and one more is, so the timer
    // carried over. The 20 seconds of pause added nothing, or a hare would be here already.
    RunHours(2.5f);
    EXPECT_EQ(MVObject::GetAll().size(), 0u);
    RunHours(1);
    EXPECT_EQ(MVObject::GetAll().size(), 1u);
    // Another full interval passes while the hare lives and adds no second one.
    RunHours(9);
    ASSERT_EQ(MVObject::GetAll().size(), 1u);

    MVObject::GetAll()[0]->Kill();
    RunHours(1);
    EXPECT_EQ(MVObject::GetAll().size(), 0u);
    RunHours(7);
    EXPECT_EQ(MVObject::GetAll().size(), 1u);
}

TEST_F(Spawners, MakeNothingUnderARoof) {
    // The roof reaches 6 units each way and so covers the whole spawn radius of 5. It is a
    // trigger, which must count as cover as well.
    Open("Roof: {position: [0, 3, 0], BoxCollider: {size: [12, 1, 12], trigger: true}}");
    Scene::Find<Spawner>()->Spawn();
    EXPECT_TRUE(MVObject::GetAll().empty());
}

}  // namespace
}  // namespace Marrowvale
