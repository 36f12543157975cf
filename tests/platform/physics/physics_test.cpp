/*
 * Checks casts, overlaps, contacts and pointer hits against shapes whose answers can be worked out
 * by hand, and against a plain scan of the colliders. Queries answer at once, while contacts are
 * gathered by a scene step and told through signals. Record turns those signals into names marked
 * + or -, which StepAndHear hands over one step at a time.
 */
#include "platform/physics/physics.h"

#include <gmock/gmock.h>

#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr LayerMask kAll = LayerMask::All();

class PhysicsTest : public SceneFixture {
protected:
    Collider& Make(const std::string& yaml) { return *Spawn(yaml).GetComponent<Collider>(); }

    // The collider passed in does the watching; the names heard are those of the others it meets.
    // Handlers append in the order of the signals, so a test can check order as well as content.
    void Record(Collider& collider) {
        Contacts& contacts = collider.WatchContacts();
        contacts.onEnter.Connect(&collider,
                                 [this](Collider* other) { heard.push_back("+" + other->Object().name); });
        contacts.onExit.Connect(&collider,
                                [this](Collider* other) { heard.push_back("-" + other->Object().name); });
    }
    std::vector<std::string> StepAndHear() {
        Step();
        // The exchange empties the list, so that the next call reports just its own step.
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
};

// Here `top` is the height of the cast sphere's centre at contact, as the distance is measured
// along the path of that centre. For the third box the near edge is at x = 0.6 and y = 1, so a
// sphere of radius 1 stops at 1 + sqrt(1 - 0.36) = 1.8. The capsule's upper cap is centred at y =
// 1.5; with radii adding up to 1 and an offset of 0.6, the result is 1.5 + 0.8 = 2.3.
TEST_F(PhysicsTest, CastsMeetEachShapeWhereItsSurfaceIs) {
    const struct {
        const char* yaml;
        float thickness;
        float top;
    } cases[] = {
        {"{BoxCollider: {size: [1, 2, 1], center: [0, 1, 0]}, scale: [1, 3, 1]}", 0, 6},
        {"{BoxCollider: {size: [2, 2, 2]}, rotation: [0, 0, 45], position: [0.5, 0, 0]}", 0, 0.9142f},
        {"{BoxCollider: {size: [2, 2, 2]}, position: [1.6, 0, 0]}", 1, 1.8f},
        {"{SphereCollider: {radius: 5}, position: [3, 0, 0]}", 0, 4},
        {"{CapsuleCollider: {radius: 0.5, height: 4}, position: [0, 0, 0.6]}", 0.5f, 2.3f},
    };
    for (const auto& [yaml, thickness, top] : cases) {
        SCOPED_TRACE(yaml);
        Collider& collider = Make(yaml);
        const Ray ray{{0, 999, 0}, Vector3::Down()};
        const std::optional<RayHit> hit = Physics::SphereCast(ray, thickness, kInfinity, kAll);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(999 - hit->distance, top, 0.002f);
        // Stepping off along the normal and asking for the closest point leads back to the hit
        // only if the normal points outwards and the point lies on the surface.
        EXPECT_LT(Distance(collider.ClosestPoint(hit->point + hit->normal), hit->point), 0.002f);
        // A cast that ends a centimetre short must miss, so the reach is tested as well as the
        // hit.
        EXPECT_FALSE(Physics::SphereCast(ray, thickness, hit->distance - 0.01f, kAll));
        EXPECT_FALSE(Physics::Raycast({collider.Shape().center, Vector3::Down()})) << "from inside";
        // The cases share the same vertical line, so a collider left enabled would get in the way
        // of the next one.
        collider.SetEnabled(false);
    }
}

TEST_F(PhysicsTest, RaysSortLandWaterAndCollidersAndHeedLayersAndTriggers) {
    // With no margin the land reaches 30 from the centre: x = 25 is land beyond the pond of radius
    // 12, and x = 31 is past the edge.
    Spawn("Terrain: {size: 60, margin: 0, ponds: [{at: [0, 0], radius: 12}]}");
    Make("{BoxCollider: {}, position: [0, 2, 0], layer: Unit}");
    Make("{BoxCollider: {trigger: true}, position: [0, 4, 0]}");
    Make("{BoxCollider: {}, position: [0, 6, 0], layer: IgnoreRaycast}");
    const auto layers_below = [](float x, LayerMask mask, Triggers triggers) {
        std::vector<Layer> layers;
        for (const RayHit& hit : Physics::RaycastAll({{x, 9, 0}, Vector3::Down()}, 99, mask, triggers)) {
            layers.push_back(hit.layer);
        }
        return layers;
    };
    // The hits come nearest first. The trigger at height 4 is left out by the last argument, the
    // box at height 6 by the layer mask.
    EXPECT_THAT(layers_below(0, LayerMask::DefaultRays(), Triggers::Ignore),
                ElementsAre(Layer::Unit, Layer::Water, Layer::Floor));
    EXPECT_THAT(layers_below(0, LayerMask::Of(Layer::Default), Triggers::Include),
                ElementsAre(Layer::Default));
    EXPECT_THAT(layers_below(25, kAll, Triggers::Include), ElementsAre(Layer::Floor));
    EXPECT_THAT(layers_below(31, kAll, Triggers::Include), IsEmpty());
}

TEST_F(PhysicsTest, OverlapsGoByTrueShapesAndTouchingIsNotEnough) {
    Collider& wall = Make("{BoxCollider: {size: [10, 2, 1]}, rotation: 45}");
    Collider& post = Make("{CapsuleCollider: {radius: 1, height: 6}, position: [20, 0, 0]}");
    Collider& block = Make("{BoxCollider: {size: [4, 4, 4]}, position: [40, 0, 0]}");
    // The second argument is half the size: a box at 43 reaches down to 42, exactly where the
    // block ends, and that touch does not count.
    const auto box_at = [](Vector3 center) { return Physics::OverlapBox(center, Vector3::One(), {}, kAll); };
    EXPECT_THAT(box_at({3, 0, -3}), ElementsAre(&wall));
    // The turned wall's upright bounding box reaches about 3.9 along x and z and would contain
    // this point; the wall itself runs through the other two quarters.
    EXPECT_THAT(box_at({3, 0, 3}), IsEmpty());
    // The box's near corner is 0.6 off the post's axis both ways, which is 0.85 and within the
    // radius of 1. At 0.8 both ways it is 1.13, outside the round post though still inside its
    // bounding box.
    EXPECT_THAT(box_at({21.6f, 0, 1.6f}), ElementsAre(&post));
    EXPECT_THAT(box_at({21.8f, 0, 1.8f}), IsEmpty());
    EXPECT_THAT(box_at({40, 0, 0}), ElementsAre(&block));
    EXPECT_THAT(box_at({42.98f, 0, 0}), ElementsAre(&block));
    EXPECT_THAT(box_at({43, 0, 0}), IsEmpty());
    // The post's surface is 9 away and the block's 8, yet the post is listed first: the order here
    // is not by distance.
    EXPECT_THAT(Physics::OverlapSphere({30, 0, 0}, 9.5f, kAll), ElementsAre(&post, &block));
}

TEST_F(PhysicsTest, QueriesAgreeWithALinearScanWhileCollidersMoveComeAndGo) {
    Random random(3);
    const auto anywhere = [&] {
        return Vector3{random.Range(-20.0f, 20.0f), 0, random.Range(-20.0f, 20.0f)};
    };
    std::vector<Collider*> all;
    for (int i = 0; i < 200; ++i) all.push_back(&Scene::Create("Ball").AddComponent<SphereCollider>());
    for (int round = 0; round < 300; ++round) {
        // No step follows the moves and switches, so the query itself has to take them into
        // account.
        for (int i = 0; i < 20; ++i) random.Pick(all)->Object().SetPosition(anywhere());
        // One pick is disabled and three are enabled, so colliders come and go while the greater
        // part stays in play.
        for (int i = 0; i < 4; ++i) random.Pick(all)->SetEnabled(i != 0);
        const Vector3 center = anywhere();
        std::vector<Collider*> expected = all;
        std::erase_if(expected, [&](const Collider* ball) {
            // The query's radius of 5 and the ball's 0.5 meet at 5.5; the two thousandths less
            // keep bare touching out of the expected list.
            return !ball->IsEnabled() || Distance(ball->Position(), center) >= 5.498f;
        });
        ASSERT_THAT(Physics::OverlapSphere(center, 5, kAll), testing::UnorderedElementsAreArray(expected));
    }
}

TEST_F(PhysicsTest, ContactsAreToldOnceAsOthersEnterAndLeave) {
    Record(Make("BoxCollider: {size: [4, 4, 4], trigger: true}"));
    Collider& first = Make("{name: A, CapsuleCollider: {}, position: [9, 0, 0]}");
    Collider& second = Make("{name: B, SphereCollider: {}}");
    first.Object().SetPosition({1, 0, 0});
    EXPECT_THAT(StepAndHear(), ElementsAre("+A", "+B"));
    EXPECT_THAT(StepAndHear(), IsEmpty());
    first.Object().SetPosition({3, 0, 0});
    second.SetEnabled(false);
    EXPECT_THAT(StepAndHear(), ElementsAre("-A", "-B"));
    // B is enabled and destroyed before the same step. It still counts as entering in that step,
    // and no exit is told afterwards.
    second.SetEnabled(true);
    second.Object().Destroy();
    EXPECT_THAT(StepAndHear(), ElementsAre("+B"));
    EXPECT_THAT(StepAndHear(), IsEmpty());
}

TEST_F(PhysicsTest, ASweptArrowStrikesOnlyTheFirstThingThatItFlewThrough) {
    // The farther box is made first, so that order of creation cannot pass for order along the
    // flight.
    Make("{name: Far, BoxCollider: {}, position: [6, 0, 0]}");
    Make("{name: Near, BoxCollider: {}, position: [3, 0, 0]}");
    Collider& arrow = Make("SphereCollider: {radius: 0.1, trigger: true}");
    Record(arrow);
    arrow.WatchContacts().swept = true;
    // Connected after Record, so the name is noted before the arrow goes. Destroying it on the
    // first contact must also silence the box behind.
    arrow.WatchContacts().onEnter.Connect(&arrow, [&] { arrow.Object().Destroy(); });
    // The arrow jumps past both boxes and overlaps neither where it lands; a contact can come only
    // from the sweep between the two positions.
    arrow.Object().SetPosition({10, 0, 0});
    EXPECT_THAT(StepAndHear(), ElementsAre("+Near"));
}

TEST_F(PhysicsTest, ThePointerIsOverTheNearestSolidCollider) {
    Collider& well = Make("BoxCollider: {}");
    Make("{BoxCollider: {trigger: true}, position: [0, 3, 0]}");
    std::vector<bool> told;
    well.WatchPointer().Connect(&well, [&](bool over) { told.push_back(over); });
    const Ray pointer{{0, 9, 0}, Vector3::Down()};
    Physics::NotifyPointer(pointer);
    // The repeated pointer changes nothing, so the listener is told once. The trigger above the
    // well does not hide it, while the solid box added later does.
    Physics::NotifyPointer(pointer);
    EXPECT_THAT(told, ElementsAre(true));
    Make("{BoxCollider: {}, position: [0, 5, 0]}");
    Physics::NotifyPointer(pointer);
    EXPECT_THAT(told, ElementsAre(true, false));
}

}  // namespace
}  // namespace Marrowvale
