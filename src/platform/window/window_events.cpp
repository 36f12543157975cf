/*
 * Translates SDL events into calls on `Input::Inject`, and a request to quit into one on
 * `Application`. A switch on the type picks a helper, which converts whatever the game counts
 * differently: keys, buttons, and positions in pixels from the bottom left. Nothing is stored
 * here, but the helpers read SDL's relative mouse mode and `Screen::Size`, so the size must be up
 * to date before an event is forwarded.
 */
#include "platform/window/window_events.h"

#include <SDL.h>

#include "platform/input/input.h"
#include "platform/input/screen.h"

namespace Marrowvale {
namespace {

namespace Inject = Input::Inject;

// Relies on `Key` listing the letters, the digits from 1 to 9 and the function keys in unbroken
// runs, in SDL's order. The scancode of D is 3 after A, so it becomes `Key::A` plus 3.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Scancodes name a place on the keyboard, not the letter printed there. On a French layout the key
// marked A sits where Q is on an American one, and gives `Key::Q`.
Key KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return KeyAfter(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return KeyAfter(Key::Digit1, code - SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return KeyAfter(Key::F1, code - SDL_SCANCODE_F1);
    switch (code) {
        // SDL places 0 after 9, so it falls outside the run that starts at 1.
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Return;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_INSERT: return Key::Insert;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS: return Key::Equals;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_PERIOD: return Key::Period;
        case SDL_SCANCODE_SLASH: return Key::Slash;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        case SDL_SCANCODE_KP_PLUS: return Key::KeypadPlus;
        case SDL_SCANCODE_KP_MINUS: return Key::KeypadMinus;
        // Keys without a name of their own share this value and cannot be told apart.
        default: return Key::Other;
    }
}

std::optional<MouseButton> ButtonNumbered(int number) {
    switch (number) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        // Further buttons, such as those on the side of a mouse, are dropped by `ForwardButton`.
        default: return std::nullopt;
    }
}

Vector2 ToVector(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// The system counts from the top, and on a dense display in units larger than a pixel.
Vector2 ToPixels(int x, int y, SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // The width gives the scale for both axes. It can be 0 when SDL has no size to tell, hence the
    // lower limit of 1.
    const float density = Screen::Size().x / static_cast<float>(std::max(width, 1));
    // With a window of 1280 x 720 units and a screen 2560 pixels wide, the density is 2, so the
    // point (100, 0) becomes (200, 1438). The lowest row, 719, becomes 0.
    return ToVector(x, height - 1 - y) * density;
}

void ForwardMotion(const SDL_MouseMotionEvent& motion, SDL_Window* window) {
    // In relative mode the pointer has no useful position, so only the movement counts. Its y is
    // negated, as SDL counts downwards, and it is not scaled by the density.
    if (SDL_GetRelativeMouseMode()) {
        Inject::MouseMoveBy(ToVector(motion.xrel, -motion.yrel));
    } else {
        Inject::MouseMove(ToPixels(motion.x, motion.y, window));
    }
}

void ForwardButton(const SDL_MouseButtonEvent& event, SDL_Window* window) {
    const std::optional<MouseButton> button = ButtonNumbered(event.button);
    if (!button) return;
    // The position goes first, so that the press or release happens where the event says, even if
    // no motion was reported before it.
    if (!SDL_GetRelativeMouseMode()) Inject::MouseMove(ToPixels(event.x, event.y, window));
    if (event.state == SDL_PRESSED) {
        Inject::ButtonDown(*button);
    } else {
        Inject::ButtonUp(*button);
    }
}

void ForwardFinger(const SDL_TouchFingerEvent& finger) {
    // A trackpad reports fingers too, but they are nowhere on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions from 0 to 1, counted from the top. On a screen of 1920 x 1080,
    // (0.25, 0.25) becomes (480, 810).
    const Vector2 position = Scale(Vector2{finger.x, 1 - finger.y}, Screen::Size());
    switch (finger.type) {
        case SDL_FINGERDOWN: Inject::FingerDown(finger.fingerId, position); break;
        case SDL_FINGERMOTION: Inject::FingerMove(finger.fingerId, position); break;
        // `ForwardEvent` sends three types here, so this is the finger being lifted, which needs
        // no position.
        default: Inject::FingerUp(finger.fingerId); break;
    }
}

void ForwardWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: Inject::Focus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Inject::Focus(false); break;
        case SDL_WINDOWEVENT_LEAVE: Inject::MouseLeave(); break;
        // Changes of size need no case here, because `Window::Poll` measures the window itself.
        default: break;
    }
}

}  // namespace

void ForwardEvent(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT: ForwardWindowEvent(event.window); break;
        // While a key is held, SDL repeats this event, and the repeats are passed on as well.
        case SDL_KEYDOWN: Inject::KeyDown(KeyAt(event.key.keysym.scancode)); break;
        case SDL_KEYUP: Inject::KeyUp(KeyAt(event.key.keysym.scancode)); break;
        // Typed text comes apart from the keys, and only while text input is switched on. The next
        // case carries text that an input method has not finished yet.
        case SDL_TEXTINPUT: Inject::Text(event.text.text); break;
        case SDL_TEXTEDITING: Inject::Composition(event.edit.text); break;
        case SDL_MOUSEMOTION: ForwardMotion(event.motion, window); break;
        // Both types share one structure, whose state tells a press from a release.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: ForwardButton(event.button, window); break;
        // The precise values keep the fractions that smooth wheels and trackpads report.
        case SDL_MOUSEWHEEL: Inject::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: ForwardFinger(event.tfinger); break;
        default: break;
    }
}

}  // namespace Marrowvale
