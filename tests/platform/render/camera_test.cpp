/*
 * Checks that the Camera used for picking, the View used for drawing and the ShadowArea that
 * follows a view agree on what is where. Points on level ground are sent through one and compared
 * with the other.
 */
#include "platform/render/camera.h"

#include "platform/input/screen.h"
#include "platform/render/passes/shadow_area.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

using CameraTest = SceneFixture;

// The rotation and lens have to match the camera that the picking test spawns, as that test
// compares the two.
View ViewFrom(Vector3 eye) {
    return View::Perspective(eye, Quaternion::Euler({50, 30, 0}), 45, 16.0f / 9, 0.5f, 300);
}

TEST_F(CameraTest, PickingAgreesWithWhatIsDrawn) {
    const Camera& camera =
        *Spawn("{position: [3, 20, -8], rotation: [50, 30, 0], Camera: {}}").GetComponent<Camera>();
    const View view = ViewFrom(camera.Position());
    for (const Vector2 share : {Vector2{0.5f, 0.5f}, Vector2{0.02f, 0.1f}, Vector2{0.9f, 0.98f}}) {
        const Vector2 pixel = Scale(share, Screen::Size());
        const Vector3 ground = camera.ScreenPointToRay(pixel).HitLevel(0).value();

        const Vector3 back = camera.WorldToScreenPoint(ground);
        EXPECT_LT(Distance(Vector2{back.x, back.y}, pixel), 0.1f);
        const auto& rows = view.Projection();
        // Dividing by the fourth row gives coordinates from -1 to 1, so adding 1 and halving
        // yields a share of the screen: 0 becomes 0.5, the middle.
        const Vector2 drawn = Vector2{rows[0].Apply(ground), rows[1].Apply(ground)} / rows[3].Apply(ground);
        EXPECT_LT(Distance((drawn + Vector2{1, 1}) / 2, share), 1e-4f);
        EXPECT_TRUE(view.Sees(ground, 0));
    }

    // This point lies 200 pixels left of the screen. A sphere of radius 1 around it stays out of
    // view, while one of radius 6 reaches in.
    const Vector3 beside = camera.ScreenPointToRay({-200, 500}).At(30);
    EXPECT_FALSE(view.Sees(beside, 1));
    EXPECT_TRUE(view.Sees(beside, 6));
    // A negative z marks a point behind the camera, whose x and y alone would not tell.
    EXPECT_LT(camera.WorldToScreenPoint(camera.Position() - camera.Object().Forward()).z, 0);
}

TEST_F(CameraTest, TheLastEnabledIsMain) {
    auto* first = Spawn("Camera: {}").GetComponent<Camera>();
    SceneObject& second = Spawn("Camera: {}");
    EXPECT_EQ(Camera::Main(), second.GetComponent<Camera>());
    // Switching the later camera off hands the role back to the earlier one at once, without a
    // step.
    second.SetActive(false);
    EXPECT_EQ(Camera::Main(), first);
    Scene::Clear();
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(ShadowArea, CoversThePanningViewButSeldomMoves) {
    ShadowArea area(2048);
    const Quaternion sun = Quaternion::Euler({45, 70, 0});
    int changes = 0;
    for (int frame = 0; frame < 300; ++frame) {
        const View view = ViewFrom({static_cast<float>(frame) * 0.3f, 20, 0});
        // Follow returns whether the area changed, and that adds up as 0 or 1. The eye travels
        // about 90 in all, so fewer than 20 changes means one area has to serve for some 4.5 of
        // travel or more.
        changes += area.Follow(view, 0, sun);
        for (const Vector2 corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{1, 1}})
            ASSERT_TRUE(area.SunView().Sees(view.RayThrough(corner).HitLevel(0).value(), 0));
    }
    EXPECT_LT(changes, 20);
    // The eye moves on by one ordinary frame, but the sun has turned by a degree, and that calls
    // for a change of its own.
    EXPECT_TRUE(area.Follow(ViewFrom({90, 20, 0}), 0, Quaternion::Yaw(1) * sun));
}

}  // namespace
}  // namespace Marrowvale
