/*
 * Injects raw input events and checks what the polled Input state shows after each step. Events
 * queue up until Step takes them in, and one step does not always take them all: a press and its
 * release, for instance, are spread over two frames so that neither is missed.
 */
#include "platform/input/input.h"

#include "platform/input/screen.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

namespace Inject = Input::Inject;
using InputPolling = SceneFixture;

TEST_F(InputPolling, ClicksWithinOneFrameAreAllSeenWhereTheyHappened) {
    // Both clicks are queued before the first step; they take four frames to play back, and the
    // pointer stays at the place of the click being shown.
    for (const Vector2 place : {Vector2{10, 20}, Vector2{300, 400}}) {
        Inject::MouseMove(place);
        Inject::ButtonDown(MouseButton::Left);
        Inject::ButtonUp(MouseButton::Left);
    }
    for (const Vector2 place : {Vector2{10, 20}, Vector2{300, 400}}) {
        Step();
        EXPECT_TRUE(Input::WasPressed(MouseButton::Left) && Input::IsHeld(MouseButton::Left));
        EXPECT_EQ(Input::Pointer(), place);
        Step();
        EXPECT_TRUE(Input::WasReleased(MouseButton::Left));
        EXPECT_EQ(Input::Pointer(), place);
    }
    EXPECT_FALSE(Inject::IsPending());
}

TEST_F(InputPolling, ARepeatingKeyIsPressedOnceButTypesInOrder) {
    Inject::KeyDown(Key::Backspace);
    Step();
    EXPECT_TRUE(Input::WasPressed("backspace") && Input::WasAnyPressed());

    Inject::Composition("mu");
    Inject::Text("木");
    // No KeyUp came in between, so this is a repeat: it is a keystroke for text fields but not a
    // new press. The text before it also ends the composition.
    Inject::KeyDown(Key::Backspace);
    Step();
    EXPECT_FALSE(Input::WasAnyPressed());
    EXPECT_TRUE(Input::IsAnyHeld());
    ASSERT_EQ(Input::Keystrokes().size(), 2u);
    EXPECT_EQ(Input::Keystrokes()[0].text, "木");
    EXPECT_EQ(Input::Keystrokes()[1].key, Key::Backspace);
    EXPECT_EQ(Input::Composition(), "");
}

TEST_F(InputPolling, OnlyTheFirstFingerActsAsTheMouseAndLeavesNoPointerBehind) {
    Inject::FingerDown(7, {100, 100});
    Inject::FingerDown(3, {500, 500});
    Step();
    EXPECT_TRUE(Input::WasPressed(MouseButton::Left));
    // The first touch sets the pointer down at a new place, and that jump must not count as
    // movement.
    EXPECT_EQ(Input::PointerDelta(), Vector2{});

    Inject::FingerMove(7, {110, 100});
    Inject::FingerMove(3, {500, 520});
    Step();
    EXPECT_EQ(Input::Pointer(), (Vector2{110, 100}));
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[1].delta, (Vector2{0, 20}));

    Inject::FingerUp(7);
    Step();
    // The pointer lasts through the frame of the release, so that whatever handles it still has a
    // position.
    EXPECT_TRUE(Input::WasReleased(MouseButton::Left) && Input::HasPointer());

    Inject::FingerMove(3, {0, 0});
    Step();
    // Finger 3 is still down but does not take over as the mouse; the last position remains
    // readable.
    EXPECT_FALSE(Input::HasPointer());
    EXPECT_EQ(Input::Pointer(), (Vector2{110, 100}));
}

TEST_F(InputPolling, LosingTheFocusReleasesEverything) {
    Inject::KeyDown(Key::W);
    Inject::FingerDown(0, {5, 5});
    Inject::Focus(false);
    Step();
    // The press and the loss of focus arrive together, so the press is shown first and the
    // releases follow a step later.
    EXPECT_TRUE(Input::WasPressed(Key::W));
    Step();
    EXPECT_TRUE(Input::WasReleased(Key::W) && Input::WasReleased(MouseButton::Left));
    EXPECT_FALSE(Input::IsAnyHeld() || Input::HasFocus());
}

TEST_F(InputPolling, ALockedCursorRestsAtTheCentreAndStillMoves) {
    Cursor::SetLocked(true);
    Inject::MouseMoveBy({3, 0});
    Inject::MouseMoveBy({4, -2});
    Step();
    EXPECT_EQ(Input::Pointer(), Screen::Size() / 2);
    // Both movements of the frame are added up: 3 + 4 across and 0 - 2 on the other axis.
    EXPECT_EQ(Input::PointerDelta(), (Vector2{7, -2}));
}

TEST(KeyNames, IgnoreCaseAndSpaces) {
    EXPECT_EQ(KeyNamed("left shift"), Key::LeftShift);
    EXPECT_EQ(KeyNamed("3"), Key::Digit3);
    EXPECT_EQ(KeyNamed("w"), Key::W);
    EXPECT_FALSE(KeyNamed("") || KeyNamed("other"));
}

}  // namespace
}  // namespace Marrowvale
