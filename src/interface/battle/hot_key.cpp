#include "interface/battle/hot_key.h"

#include "platform/input/input.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Marrowvale {
namespace {

std::string_view CaptionOf(Key key) {
    constexpr std::string_view kDigit = "Digit";
    if (key == Key::Minus) return "-";
    if (key == Key::Equals) return "=";
    if (key == Key::Escape) return "Esc";
    if (key == Key::Return) return "Enter";
    const std::string_view name = EnumName(key);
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
    const auto* button = GetComponent<Button>();
    if (!button || Input::IsTyping() || shown_in == Time::Frame()) {
        holding = false;
        return;
    }
    if (Input::WasPressed(key) || Input::WasPressed(also)) {
        button->onClick.Emit();
        holding = button->repeat;
        rhythm.Begin();
    } else if (holding && IsHeld()) {
        for (int due = rhythm.Advance(Time::Delta()); due > 0; --due) button->onClick.Emit();
    } else {
        holding = false;
    }
}

bool HotKey::IsHeld() const {
    return (key != Key::None && Input::IsHeld(key)) || (also != Key::None && Input::IsHeld(also));
}

}  // namespace Marrowvale
