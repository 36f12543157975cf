/*
 * Drives the controls and the strategy camera with injected mouse, keyboard and touch input and
 * checks what they report. ViewFixture builds the scene, and PointAt turns a world point into a
 * pixel through the live camera, so tests can speak in ground positions. Input is injected first
 * and read in the Step or RunFor that follows. Controls adds a log of raised signals, while
 * StrategyCamera uses the bare fixture and reads the rig's position and target.
 */
#include <gmock/gmock.h>

#include "core/services/the_camera.h"
#include "core/services/the_controls.h"
#include "core/services/the_controls_mobile.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/ground_marks.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

namespace Inject = Input::Inject;
using testing::ElementsAre;

/// A camera 25 away from the origin with the default speeds, over a floor that ends 10 from there.
class ViewFixture : public SceneFixture {
protected:
    ViewFixture() {
        Spawn(R"(
            TheControls: {}
            TheControlsMobile: {}
            children:
              Eye: {position: [0, 20, -15], rotation: [53.1301, 0, 0], Camera: {}, TheCamera: {}}
              Floor: {layer: Floor, position: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
        )");
        controls = TheControls::Get();
        rig = TheCamera::Get();
        // Projects through TheCamera, so it has to follow the Spawn; the drags below start from
        // this point.
        PointAt({});
    }

    static void PointAt(Vector3 point) {
        const Vector3 pixel = TheCamera::GetCamera()->WorldToScreenPoint(point);
        Inject::MouseMove({pixel.x, pixel.y});
        Step();
    }
    static void Click(MouseButton button) {
        // Both halves of the click are queued before a frame runs, so a press and release this
        // close together must still be seen.
        Inject::ButtonDown(button);
        Inject::ButtonUp(button);
        RunFor(2 * kFrame);
    }
    void CoverScreen() { Spawn("{Canvas: {}, children: {Cover: {Image: {solid: true}}}}"); }

    TheControls* controls;
    TheCamera* rig;
};

class Controls : public ViewFixture {
protected:
    Controls() {
        controls->onClick.Connect(controls, [this] { heard.push_back("click"); });
        controls->onClickFloor.Connect(controls, [this] { heard.push_back("floor"); });
        controls->onRClick.Connect(controls, [this] { heard.push_back("right click"); });
        controls->onRClickFloor.Connect(controls, [this] { heard.push_back("right floor"); });
        controls->onSelect.Connect(controls, [this] { heard.push_back("select"); });
        controls->onRelease.Connect(controls, [this] { heard.push_back("release"); });
    }

    std::vector<std::string> HeardAfter(MouseButton button) {
        heard.clear();
        Click(button);
        return heard;
    }

    std::vector<std::string> heard;
};

TEST_F(Controls, APressRaisesWhatSuitsItsPlaceAndTheMode) {
    EXPECT_THAT(HeardAfter(MouseButton::Left), ElementsAre("click", "floor", "select", "release"));
    EXPECT_THAT(HeardAfter(MouseButton::Right), ElementsAre("right click", "right floor"));

    // The floor ends at x = 10, so 14 lies beyond it: no floor event, yet the pointer still
    // resolves to a point at ground height.
    PointAt({14, 0, 5});
    EXPECT_THAT(HeardAfter(MouseButton::Right), ElementsAre("right click"));
    EXPECT_LT(Distance(controls->GetMouseWorldPos(), {14, 0, 5}), 0.01f);

    controls->SetBuildMode(nullptr);
    EXPECT_THAT(HeardAfter(MouseButton::Left), ElementsAre("click", "release"));

    controls->SetSelectMode();
    CoverScreen();
    EXPECT_THAT(HeardAfter(MouseButton::Left), ElementsAre("release"));
}

TEST_F(Controls, ADragDrawsABoxUntilARightPressCallsItOff) {
    const GroundRect& box = *Spawn("extends: fx/selection_box").GetComponentInChildren<GroundRect>();
    EXPECT_FALSE(box.IsEnabled());
    Inject::ButtonDown(MouseButton::Left);
    Step();
    // Six units wide but only 0.9 deep is no box yet. At a depth of 4 it is, centred halfway at
    // (-3, 0, 2) with the signed extent, -6 by 4, as its scale.
    PointAt({-6, 0, 0.9f});
    EXPECT_FALSE(controls->IsSelectionBox());
    PointAt({-6, 0, 4});
    EXPECT_TRUE(controls->IsSelectionBox() && box.IsEnabled());
    EXPECT_LT(Distance(box.Position(), {-3, 0, 2}), 0.1f);
    EXPECT_LT(Distance(box.Object().World().scale, {-6, 1, 4}), 0.01f);

    // The left button is still down here, so its later release must not select anything.
    Click(MouseButton::Right);
    EXPECT_FALSE(box.IsEnabled());
    Inject::ButtonUp(MouseButton::Left);
    Step();
    EXPECT_THAT(heard, testing::Not(testing::Contains("select")));
}

TEST_F(Controls, KeysAreReadOncePerFrame) {
    // W and Right together make (1, 1), scaled to length one as 0.7071 each. The keys stay down,
    // so the second Step separates held movement from presses, which last one frame.
    for (const Key key : {Key::W, Key::Right, Key::Digit3, Key::Digit2, Key::Z}) Inject::KeyDown(key);
    Step();
    EXPECT_LT(Distance(controls->GetMove(), {0.7071f, 0.7071f}), 0.001f);
    EXPECT_TRUE(controls->IsPressNumber(3) && controls->IsUIPressRight());
    EXPECT_EQ(controls->GetRotateBuild(), -1);
    Step();
    EXPECT_TRUE(controls->IsMoving());
    EXPECT_FALSE(controls->IsPressNumber(3) || controls->IsUIPressAny());

    controls->enable = false;
    Inject::KeyDown(Key::V);
    Inject::KeyDown(Key::Escape);
    Step();
    EXPECT_TRUE(controls->IsPressViewmode());
    EXPECT_FALSE(controls->IsPressPause() || controls->IsMoving());
}

TEST_F(Controls, TheEdgesPushOnlyUnderARealPointer) {
    // Five pixels from the left gives -0.5 and two from the top 0.8, which fits a push growing
    // evenly over the last 10 pixels: (10 - 5) / 10 and (10 - 2) / 10.
    Inject::MouseMove({5, Screen::Size().y - 2});
    Step();
    EXPECT_LT(Distance(controls->GetEdgeMove(), {-0.5f, 0.8f}), 0.001f);

    Inject::MouseLeave();
    Step();
    EXPECT_EQ(controls->GetEdgeMove(), Vector2{});

    Inject::FingerDown(0, {1, 1});
    Inject::FingerUp(0);
    RunFor(3 * kFrame);
    EXPECT_EQ(controls->GetEdgeMove(), Vector2{});
}

TEST_F(Controls, TwoFingersPanPinchAndTwist) {
    struct Case {
        Vector2 first, second;  // they start at (400, 500) and (616, 500)
        Vector2 move;
        float zoom, rotate;
    };
    // The fingers start 216 apart. Spreading to 324 or closing to 108 changes that by 108, a zoom
    // of 1 or -1; moving both up by 54 pans by -1. In the third case the midpoint shifts too, but
    // with one finger at rest there is no pan.
    const Case cases[] = {
        {{400, 554}, {616, 554}, {0, -1}, 0, 0},             // together
        {{346, 500}, {670, 500}, {}, 1, 0},                  // apart
        {{400, 500}, {508, 500}, {}, -1, 0},                 // one rests
        {{508, 392}, {508, 608}, {}, 0, -Radians(45) * 10},  // a quarter turn counts as an eighth
    };
    const TheControlsMobile& fingers = *TheControlsMobile::Get();
    for (const Case& gesture : cases) {
        Inject::FingerDown(0, {400, 500});
        Inject::FingerDown(1, {616, 500});
        Step();
        EXPECT_EQ(fingers.GetTouchZoom(), 0);
        Inject::FingerMove(0, gesture.first);
        Inject::FingerMove(1, gesture.second);
        Step();
        EXPECT_LT(Distance(fingers.GetTouchMove(), gesture.move), 0.001f);
        EXPECT_NEAR(fingers.GetTouchZoom(), gesture.zoom, 0.001f);
        EXPECT_NEAR(fingers.GetTouchRotate(), gesture.rotate, 0.001f);
        Inject::FingerUp(0);
        Inject::FingerUp(1);
        Step();
    }
}

using StrategyCamera = ViewFixture;

TEST_F(StrategyCamera, TurnsAboutItsFocusAndPansTheWayItFaces) {
    // One second of Q is a quarter turn: the camera goes from (0, 20, -15) to (-15, 20, 0) and
    // keeps the origin in front of it.
    Inject::KeyDown(Key::Q);
    RunFor(1);
    Inject::KeyUp(Key::Q);
    RunFor(1);
    EXPECT_LT(Distance(rig->GetFacingFront(), Vector3::Right()), 0.01f);
    EXPECT_LT(Distance(rig->Position(), {-15, 20, 0}), 0.01f);

    Inject::KeyDown(Key::W);
    RunFor(1);
    EXPECT_LT(Distance(rig->GetTargetPos(), {16.6f, 0, 0}), 0.1f);

    // W is still held, so only the lost focus can stop the camera.
    Inject::Focus(false);
    Step();
    const Vector3 frozen = rig->Position();
    RunFor(0.5f);
    EXPECT_EQ(rig->Position(), frozen);
}

TEST_F(StrategyCamera, AMiddleDragPullsTheGroundAlong) {
    Inject::ButtonDown(MouseButton::Middle);
    Step();
    EXPECT_LT(rig->GetTargetPos().Length(), 0.01f);
    Inject::MouseMove(Input::Pointer() + Vector2{36, 0});
    RunFor(0.5f);
    EXPECT_LT(Distance(rig->GetTargetPos(), {-5, 0, 0}), 0.01f);
}

TEST_F(StrategyCamera, TheWheelZoomsWithinBoundsButNotWhileBuildingOrOverAWindow) {
    const auto distance_after = [this](float notches) {
        Inject::Wheel({0, notches});
        RunFor(1);
        return rig->Position().Length();
    };
    // The distance starts at 25 and stays between 12.5 and 50. The blocked notches below are tried
    // from 50, where a notch inward would show if it were let through.
    EXPECT_NEAR(distance_after(5), 12.5f, 0.01f);
    EXPECT_NEAR(distance_after(-9), 50, 0.01f);
    controls->SetBuildMode(nullptr);
    EXPECT_NEAR(distance_after(1), 50, 0.01f);
    controls->SetSelectMode();
    CoverScreen();
    EXPECT_NEAR(distance_after(1), 50, 0.01f);
}

TEST_F(StrategyCamera, JumpsToATargetAndKeepsASavedPose) {
    rig->MoveToTarget({30, 0, 30});
    EXPECT_LT(Distance(rig->Position(), {30, 20, 15}), 0.01f);
    // A quaternion of zeros is no rotation, so this pose is not taken over and the camera stays
    // put.
    rig->AdoptPose({}, {0, 0, 0, 0});
    RunFor(1);
    EXPECT_LT(Distance(rig->Position(), {30, 20, 15}), 0.01f);

    const Quaternion saved = Quaternion::Euler({53.1301f, 90, 0});
    rig->AdoptPose({-30, 40, 7}, saved);
    RunFor(1);
    EXPECT_LT(Distance(rig->Position(), {-30, 40, 7}), 0.01f);
    EXPECT_LT(Angle(rig->Object().Rotation(), saved), 0.1f);
    // Looking down at 53.13 degrees from a height of 40, the view meets the ground 30 ahead: x =
    // -30 + 30 = 0. That is 50 away, the far end of the zoom, hence 1.
    EXPECT_LT(Distance(rig->GetTargetPos(), {0, 0, 7}), 0.01f);
    EXPECT_NEAR(rig->GetZoomPercent(), 1, 0.001f);
}

}  // namespace
}  // namespace Marrowvale
