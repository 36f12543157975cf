#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/keys.h"
#include "platform/math/vector.h"

namespace Marrowvale {

/// A finger on the screen.
struct Touch {
    std::int64_t id = 0;
    Vector2 position;
    Vector2 delta;  // since the previous frame
};

/// What a text field acts on: either typed text (UTF-8) or a key going down or repeating.
struct Keystroke {
    std::string text;
    Key key = Key::None;
};

/// The player's input as it stands for the current frame. Positions are pixels from the bottom left.
///
/// Nothing is lost in a slow frame: when a key or button goes down and up between two frames, the first
/// sees it pressed and held, at the place of the press, and the next sees it released.
namespace Input {

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// By the names of `KeyNamed`; an unknown one is never down.
bool IsHeld(std::string_view key_name);
bool WasPressed(std::string_view key_name);
/// -1, 0 or 1.
float HeldAxis(Key negative, Key positive);
bool IsShiftHeld();
bool IsControlHeld();

/// The first finger counts as the left button and moves the pointer.
bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
bool WasReleased(MouseButton button);

/// Any key, button or finger.
bool IsAnyHeld();
bool WasAnyPressed();

/// Where the mouse or the first finger is, or was last.
Vector2 Pointer();
/// Its movement in this frame, which goes on while the cursor is locked.
Vector2 PointerDelta();
/// False before the mouse first moves, while it is outside the window, and from the frame after a finger
/// lifts: nothing should hover then.
bool HasPointer();
/// Whether a finger, not the mouse, was the last to move the pointer.
bool IsPointerTouch();
/// Notches turned in this frame; positive y is away from the player.
Vector2 Wheel();

/// The fingers that are down, oldest first.
const std::vector<Touch>& Touches();

/// This frame's typing, in order.
const std::vector<Keystroke>& Keystrokes();
/// What the input method shows but has not committed yet.
const std::string& Composition();
/// A text field calls this in every frame that it has the keyboard, with the caret's place on the screen. It
/// keeps the input method or on-screen keyboard open.
void RequestTyping(Vector2 caret);
/// Whether a text field asked for the keyboard in this frame or the last: keys are not commands then.
bool IsTyping();
Vector2 TypingCaret();

/// Whether the game's window has the keyboard. True when there is no window.
bool HasFocus();

/// Turns what was injected into the state of the next frame. The engine calls it.
void BeginFrame();

/// The way in, for the window and for tests alike. Events take effect in order, from the next frame on.
namespace Inject {

/// A key that is already down repeats.
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string text);
void Composition(std::string text);

void MouseMove(Vector2 position);
/// Relative motion, as a locked cursor gives it.
void MouseMoveBy(Vector2 delta);
void MouseLeave();
void ButtonDown(MouseButton button);
void ButtonUp(MouseButton button);
void Wheel(Vector2 notches);

void FingerDown(std::int64_t id, Vector2 position);
void FingerMove(std::int64_t id, Vector2 position);
void FingerUp(std::int64_t id);

/// Losing the focus releases everything that is held.
void Focus(bool focused);

/// Whether some event still waits for its frame.
bool IsPending();

}  // namespace Inject
}  // namespace Input
}  // namespace Marrowvale
