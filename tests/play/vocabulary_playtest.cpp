// The playtests prove something only if their actions fail where a player's would.

#include <gtest/gtest-spi.h>

#include "core/services/the_camera.h"
#include "core/services/the_controls.h"
#include "platform/resource/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "play/support/playtest.h"

namespace Marrowvale {
namespace {

using testing::IsSubstring;

// Each entry under Panel sets up one case: Locked cannot be pressed, Secret is inactive, and
// Buried can be clicked until Lid, a solid image over the canvas, is switched on. List puts twenty
// rows into a height of 200, and since they all share the text "Take", a test must also say which
// row it means.
constexpr const char* kYard = R"(
children:
  Rig: {extends: rigs/strategy_camera}
  Screen:
    Canvas: {}
    children:
      Panel:
        Widget: {anchor: [0, 0.5], width: 420}
        Image: {solid: true, color: "#F1E4C8"}
        column: 8
        children:
          Name: {extends: ui/kit/input, with: {hint: {en: Name, zh: 名称}}}
          Locked: {extends: ui/kit/button, text: {en: Locked, zh: 锁定}, Button: {interactable: false}}
          Secret: {extends: ui/kit/button, text: {en: Secret, zh: 秘密}, active: false}
          Buried:
            extends: ui/kit/button
            text: {en: Buried, zh: 掩埋}
          List:
            extends: ui/kit/scroll
            Widget: {height: 200}
            children:
              Row:
                count: 20
                row: 8
                children:
                  Number: {extends: ui/kit/label, text: $index}
                  Take: {extends: ui/kit/button, text: {en: Take, zh: 拿取}}
      Lid: {active: false, Image: {solid: true}}
)";

class Vocabulary : public Playtest {
protected:
    Vocabulary() {
        // The scene text has to be registered before Start asks for "Yard" by name.
        Resources::Provide("scenes/Yard.yaml", kYard);
        Start("Yard");
    }

    static SceneObject& Part(std::string_view path) { return *Scene::FindNamed("Screen")->FindChild(path); }

    /// What the test would have failed with.
    static std::string Complaint(const std::function<void()>& action) {
        testing::TestPartResultArray failures;
        // While this reporter is in scope, failures raised on this thread go into the array
        // instead of failing the running test.
        const testing::ScopedFakeTestPartResultReporter reporter(&failures);
        try {
            action();
        } catch (const testing::AssertionException&) {  // the way out of a test that gave up
        }
        // Gives the first failure only, or an empty string if the action went through. An action
        // that wrongly succeeds therefore fails the caller's IsSubstring check.
        return failures.size() > 0 ? failures.GetTestPartResult(0).message() : "";
    }
};

TEST_F(Vocabulary, RefusesWhatAPlayerCouldNotDo) {
    EXPECT_PRED_FORMAT2(IsSubstring, "Cannot click", Complaint([&] { Click({"Locked", "锁定"}); }));
    EXPECT_PRED_FORMAT2(IsSubstring, "Cannot click", Complaint([&] { Tap({"Secret", "秘密"}); }));
    EXPECT_PRED_FORMAT2(IsSubstring, "Cannot type", Complaint([&] { Type("Ali"); }));
    EXPECT_PRED_FORMAT2(IsSubstring, "in vain", Complaint([&] { WaitForScene("Moon", 1); }));

    // Buried has to be clickable first, so that the refusal below can be put down to the lid
    // alone.
    EXPECT_TRUE(CanClick({"Buried", "掩埋"}));
    Part("Lid").SetActive(true);
    EXPECT_PRED_FORMAT2(IsSubstring, "Cannot click", Complaint([&] { Click({"Buried", "掩埋"}); }));
    EXPECT_PRED_FORMAT2(IsSubstring, "covers", Complaint([&] { ClickAt({}); }));
}

TEST_F(Vocabulary, AShotAuditsEveryScreenShape) {
    Shot("yard");
    // The panel is anchored to the left edge, so a shift of 200 to the left takes part of its 420
    // width off the screen.
    Part("Panel").GetComponent<Widget>()->SetOffset({-200, 0});
    EXPECT_PRED_FORMAT2(IsSubstring, "at 1280x720", Complaint([&] { Shot("off_the_screen"); }));
}

TEST_F(Vocabulary, ScrollsToTheRowThatItIsToldOf) {
    int clicks = 0;
    Button& button = *Part("Row17/Take").GetComponent<Button>();
    // Only row 17 counts its clicks. Beside "17" and Nth(17) must both reach it, as Nth counts
    // from 0, while the tap on Nth(0) must go elsewhere, which makes the total 2 and not 3.
    button.onClick.Connect(&button, [&] { ++clicks; });

    Click(Label("Take", "拿取").Beside(Label::Exactly("17")));
    Tap(Label("Take", "拿取").Nth(0));
    Tap(Label("Take", "拿取").Nth(17));
    EXPECT_EQ(clicks, 2);
}

TEST_F(Vocabulary, TypingDoesNotSteerTheCamera) {
    TypeInto({"Name", "名称"}, "Ali");
    // Finds the field by what was typed into it. The new text must replace "Ali", not follow it.
    TypeInto(Label::Exactly("Ali"), "阿里");
    Hold(Key::W, 0.5f);
    EXPECT_EQ(Part("Name").GetComponent<InputField>()->GetText(), "阿里");
    EXPECT_LT(TheCamera::Get()->GetTargetPos().Length(), 0.1f);
}

TEST_F(Vocabulary, SteersToAPointThatIsOutOfSight) {
    Vector3 clicked;
    TheControls::Get()->onRClick.Connect(TheControls::Get(), [&](Vector3 point) { clicked = point; });
    Hold(Key::E, 0.6f);
    for (const Vector3 point : {Vector3{80, 0, -45}, Vector3{-60, 0, 10}}) {
        RightClickAt(point);
        EXPECT_LT(Distance(clicked, point), 0.1f);
        TurnWheel(-12);
    }
}

TEST_F(Vocabulary, TheGroundStaysUnderTheHand) {
    frame_time = kFrame;
    // Measures how far a fixed point of the ground travels across the screen. The spot is stored
    // before the gesture because the camera's target itself moves with a pan.
    const auto pixels_moved = [this](const std::function<void()>& gesture) {
        const Vector3 spot = TheCamera::Get()->GetTargetPos();
        const Vector2 before = Reveal(spot);
        gesture();
        Wait(1);
        return Reveal(spot).x - before.x;
    };
    EXPECT_NEAR(pixels_moved([&] { TwoFingerPan({150, 0}); }), 150, 30);
    // The pointer travels from 900 to 1200, so the ground should follow by 300 pixels, give or
    // take 45.
    EXPECT_NEAR(pixels_moved([&] { DragScreen({900, 500}, {1200, 500}, MouseButton::Middle); }), 300, 45);

    Twist(60);
    Pinch(2);
    Wait(1);
    EXPECT_NEAR(TheCamera::Get()->GetRotation().EulerAngles().y, 60, 5);
    EXPECT_LT(TheCamera::Get()->GetZoomPercent(), 0.1f);
}

}  // namespace
}  // namespace Marrowvale
