/*
 * Turns key presses into clicks on buttons. Whichever `HotKey` updates first in a frame runs
 * `Deal` for all of them, which offers each new press to every registered key; after that each one
 * looks after its own repeats. The frame numbers in `dealt_in`, `shown_in` and `fired_in` keep a
 * press from being dealt twice or reaching a button that has only just appeared.
 */
#include "interface/battle/hot_key.h"

#include "platform/base/reset.h"
#include "platform/input/input.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Marrowvale {
namespace {

// Shared by all hot keys; -1 matches no frame, so the first update deals.
std::int64_t dealt_in = -1;  // the frame whose presses went out
const ResetHook reset([] { dealt_in = -1; });

std::string_view CaptionOf(Key key) {
    constexpr std::string_view kDigit = "Digit";
    if (key == Key::Minus) return "-";
    if (key == Key::Equals) return "=";
    if (key == Key::Escape) return "Esc";
    if (key == Key::Return) return "Enter";
    const std::string_view name = EnumName(key);
    // `Digit7` is shown as "7"; other names stay whole.
    return name.starts_with(kDigit) ? name.substr(kDigit.size()) : name;
}

}  // namespace

void HotKey::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("key", key);
    fields("also", also);
    fields("caption", caption);
}

void HotKey::OnCreate() {
    if (caption && key != Key::None) caption->SetText(CaptionOf(key));
}

void HotKey::OnEnable() {
    shown_in = Time::Frame();
    holding = false;
}

void HotKey::OnUpdate() {
    if (caption) caption->SetEnabled(!Input::IsPointerTouch());
    // The first to step in a frame speaks for all of them.
    if (std::exchange(dealt_in, Time::Frame()) != Time::Frame()) Deal();
    // The press itself has clicked in this frame, so the rhythm starts to advance in the next.
    if (fired_in == Time::Frame()) return;
    const auto* button = GetComponent<Button>();
    if (button && holding && IsHeld() && !Input::IsTyping() && shown_in != Time::Frame()) {
        // A long frame may owe several repeats, and each is a click of its own.
        for (int due = rhythm.Advance(Time::Delta()); due > 0; --due) button->onClick.Emit();
    } else {
        // Letting go or starting to type ends the repeat for good; only a new press through `Fire`
        // starts another.
        holding = false;
    }
}

void HotKey::Deal() {
    if (Input::IsTyping()) return;
    std::vector<Key> pressed;
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // A key that is held down strokes again and again; only a press counts, and only once.
        if (Input::WasPressed(stroke.key) && std::ranges::find(pressed, stroke.key) == pressed.end())
            pressed.push_back(stroke.key);
    }
    for (const Key key : pressed) {
        for (HotKey* hot_key : GetAll()) {
            if (hot_key->Takes(key)) hot_key->Fire();
        }
    }
}

bool HotKey::Takes(Key pressed) const {
    if (pressed != key && pressed != also) return false;
    const std::int64_t now = Time::Frame();
    // `fired_in` limits a button to one click when `key` and `also` go down together.
    return IsActiveAndEnabled() && !Scene::IsHeld(*this) && shown_in != now && fired_in != now &&
           GetComponent<Button>();
}

void HotKey::Fire() {
    fired_in = Time::Frame();
    const Button& button = *GetComponent<Button>();
    button.onClick.Emit();
    holding = button.repeat;
    rhythm.Begin();
}

bool HotKey::IsHeld() const {
    return (key != Key::None && Input::IsHeld(key)) || (also != Key::None && Input::IsHeld(also));
}

}  // namespace Marrowvale
