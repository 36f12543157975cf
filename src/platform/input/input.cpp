#include "platform/input/input.h"

#include <bitset>
#include <deque>
#include <functional>

#include "platform/base/reset.h"
#include "platform/input/screen.h"

namespace Marrowvale::Input {
namespace {

/// Keys or buttons, each of which changes at most once in a frame.
template <class Id, Id Last>
class Switches {
public:
    bool IsHeld(Id id) const { return held[Index(id)]; }
    bool Changed(Id id) const { return changed[Index(id)]; }
    bool WasPressed(Id id) const { return Changed(id) && IsHeld(id); }
    bool WasReleased(Id id) const { return Changed(id) && !IsHeld(id); }
    bool IsAnyHeld() const { return held.any(); }
    bool WasAnyPressed() const { return (held & changed).any(); }
    bool AnyChanged() const { return changed.any(); }

    void BeginFrame() { changed.reset(); }
    /// False when the change has to wait for the next frame.
    bool Set(Id id, bool down) {
        if (IsHeld(id) == down) return true;
        if (Changed(id)) return false;
        held[Index(id)] = down;
        changed[Index(id)] = true;
        return true;
    }
    void ReleaseAll() {
        changed |= held;
        held.reset();
    }

private:
    static constexpr std::size_t Index(Id id) { return static_cast<std::size_t>(id); }

    std::bitset<static_cast<std::size_t>(Last) + 1> held;
    std::bitset<static_cast<std::size_t>(Last) + 1> changed;
};

/// Applies itself, or answers false to hold itself and all after it back for a frame.
using Event = std::function<bool()>;

constexpr int kTypingFrames = 2;

struct InputState {
    std::deque<Event> pending;

    Switches<Key, Key::Other> keys;
    Switches<MouseButton, MouseButton::Middle> buttons;
    Vector2 pointer;
    Vector2 pointer_delta;
    Vector2 wheel;
    bool has_pointer = false;
    bool pointer_is_touch = false;

    std::vector<Touch> touches;
    std::optional<std::int64_t> pointing_finger;

    std::vector<Keystroke> keystrokes;
    std::string composition;
    Vector2 caret;
    int typing_frames = 0;

    bool focused = true;
};

InputState state;
const ResetHook kReset([] { state = {}; });

/// A press or release is seen where it happened, so the pointer stands still for the rest of that frame.
bool MovePointer(Vector2 position, bool by_touch) {
    if (state.buttons.AnyChanged() && position != state.pointer) return false;
    if (state.has_pointer && state.pointer_is_touch == by_touch)
        state.pointer_delta += position - state.pointer;
    state.pointer = position;
    state.has_pointer = true;
    state.pointer_is_touch = by_touch;
    return true;
}

std::vector<Touch>::iterator FindTouch(std::int64_t id) {
    return std::find_if(state.touches.begin(), state.touches.end(),
                        [id](const Touch& touch) { return touch.id == id; });
}

void Post(Event event) {
    state.pending.push_back(std::move(event));
}

}  // namespace

bool IsHeld(Key key) {
    return state.keys.IsHeld(key);
}
bool WasPressed(Key key) {
    return state.keys.WasPressed(key);
}
bool WasReleased(Key key) {
    return state.keys.WasReleased(key);
}
bool IsHeld(std::string_view key_name) {
    return IsHeld(KeyNamed(key_name).value_or(Key::None));
}
bool WasPressed(std::string_view key_name) {
    return WasPressed(KeyNamed(key_name).value_or(Key::None));
}
float HeldAxis(Key negative, Key positive) {
    return static_cast<float>(int{IsHeld(positive)} - int{IsHeld(negative)});
}
bool IsShiftHeld() {
    return IsHeld(Key::LeftShift) || IsHeld(Key::RightShift);
}
bool IsControlHeld() {
    return IsHeld(Key::LeftControl) || IsHeld(Key::RightControl);
}

bool IsHeld(MouseButton button) {
    return state.buttons.IsHeld(button);
}
bool WasPressed(MouseButton button) {
    return state.buttons.WasPressed(button);
}
bool WasReleased(MouseButton button) {
    return state.buttons.WasReleased(button);
}

bool IsAnyHeld() {
    return state.keys.IsAnyHeld() || state.buttons.IsAnyHeld() || !state.touches.empty();
}
bool WasAnyPressed() {
    return state.keys.WasAnyPressed() || state.buttons.WasAnyPressed();
}

Vector2 Pointer() {
    return Cursor::IsLocked() && !IsPointerTouch() ? Screen::Size() / 2 : state.pointer;
}
Vector2 PointerDelta() {
    return state.pointer_delta;
}
bool HasPointer() {
    return state.has_pointer;
}
bool IsPointerTouch() {
    return state.pointer_is_touch;
}
Vector2 Wheel() {
    return state.wheel;
}

const std::vector<Touch>& Touches() {
    return state.touches;
}

const std::vector<Keystroke>& Keystrokes() {
    return state.keystrokes;
}
const std::string& Composition() {
    return state.composition;
}

void RequestTyping(Vector2 caret) {
    state.caret = caret;
    state.typing_frames = kTypingFrames;
}
bool IsTyping() {
    return state.typing_frames > 0;
}
Vector2 TypingCaret() {
    return state.caret;
}

bool HasFocus() {
    return state.focused;
}

void BeginFrame() {
    state.keys.BeginFrame();
    state.buttons.BeginFrame();
    state.pointer_delta = state.wheel = {};
    state.keystrokes.clear();
    for (Touch& touch : state.touches) touch.delta = {};
    if (state.pointer_is_touch && !state.pointing_finger) state.has_pointer = false;
    if (state.typing_frames > 0 && --state.typing_frames == 0) state.composition.clear();

    while (!state.pending.empty() && state.pending.front()()) state.pending.pop_front();
}

void Inject::KeyDown(Key key) {
    if (key == Key::None) return;
    Post([key] {
        if (!state.keys.Set(key, true)) return false;
        state.keystrokes.push_back({.key = key});
        return true;
    });
}

void Inject::KeyUp(Key key) {
    Post([key] { return state.keys.Set(key, false); });
}

void Inject::Text(std::string text) {
    Post([text = std::move(text)] {
        state.keystrokes.push_back({.text = text});
        state.composition.clear();
        return true;
    });
}

void Inject::Composition(std::string text) {
    Post([text = std::move(text)] {
        state.composition = text;
        return true;
    });
}

void Inject::MouseMove(Vector2 position) {
    Post([position] { return state.pointing_finger || MovePointer(position, false); });
}

void Inject::MouseMoveBy(Vector2 delta) {
    Post([delta] {
        state.pointer_delta += delta;
        return true;
    });
}

void Inject::MouseLeave() {
    Post([] {
        if (state.buttons.AnyChanged()) return false;
        if (!state.pointer_is_touch) state.has_pointer = false;
        return true;
    });
}

void Inject::ButtonDown(MouseButton button) {
    Post([button] { return state.buttons.Set(button, true); });
}

void Inject::ButtonUp(MouseButton button) {
    Post([button] { return state.buttons.Set(button, false); });
}

void Inject::Wheel(Vector2 notches) {
    Post([notches] {
        state.wheel += notches;
        return true;
    });
}

void Inject::FingerDown(std::int64_t id, Vector2 position) {
    Post([id, position] {
        if (FindTouch(id) != state.touches.end()) return true;
        if (state.touches.empty()) {
            if (state.buttons.AnyChanged()) return false;
            state.has_pointer = false;  // landing is not a movement
            MovePointer(position, true);
            state.buttons.Set(MouseButton::Left, true);
            state.pointing_finger = id;
        }
        state.touches.push_back({id, position});
        return true;
    });
}

void Inject::FingerMove(std::int64_t id, Vector2 position) {
    Post([id, position] {
        const auto touch = FindTouch(id);
        if (touch == state.touches.end()) return true;
        if (state.pointing_finger == id && !MovePointer(position, true)) return false;
        touch->delta += position - touch->position;
        touch->position = position;
        return true;
    });
}

void Inject::FingerUp(std::int64_t id) {
    Post([id] {
        const auto touch = FindTouch(id);
        if (touch == state.touches.end()) return true;
        if (state.pointing_finger == id) {
            if (!state.buttons.Set(MouseButton::Left, false)) return false;
            state.pointing_finger.reset();
        }
        state.touches.erase(touch);
        return true;
    });
}

void Inject::Focus(bool focused) {
    Post([focused] {
        if (!focused) {
            if (WasAnyPressed()) return false;
            state.keys.ReleaseAll();
            state.buttons.ReleaseAll();
            state.touches.clear();
            state.pointing_finger.reset();
        }
        state.focused = focused;
        return true;
    });
}

bool Inject::IsPending() {
    return !state.pending.empty();
}

}  // namespace Marrowvale::Input
