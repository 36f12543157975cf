/*
 * Turns presses into clicks and flips. A plain button emits through `OnClicked`; a repeating one
 * clicks in `OnPointerDown`, then `OnUpdate` asks the rhythm how many more clicks are due.
 * `holding` keeps the updates going, and `repeated` keeps the release from clicking again. A
 * toggle sends its changes through `SetOnSilently`, so its mark follows its state.
 */
#include "platform/ui/button.h"

#include "platform/resource/fields.h"
#include "platform/scene/time.h"

namespace Marrowvale {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", onClick);
    fields("repeat", repeat);
}

void Button::Click() {
    if (!CanBeUsed()) return;
    onAnyClick.Emit(this);
    onClick.Emit();
}

void Button::OnClicked() {
    if (!std::exchange(repeated, false)) onClick.Emit();
}

void Button::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    repeated = false;
    if (!repeat || event.button != MouseButton::Left || !CanBeUsed()) return;
    // Both are set before `Click`, so that `OnDisable` can still clear them if a handler disables
    // the button.
    holding = repeated = true;
    Click();
    rhythm.Begin();
    SetUpdating(true);
}

void Button::OnPointerUp(const PointerEvent& event) {
    Control::OnPointerUp(event);
    if (event.button == MouseButton::Left) holding = false;
}

// Sliding off the button holds the repeats back until the press comes over it again.
void Button::OnUpdate() {
    if (!holding) return SetUpdating(false);
    if (!IsHeldDown()) return;
    // Whether it can be used is asked before each click, since a handler may end that while
    // several are due.
    for (int due = rhythm.Advance(Time::Delta()); due > 0 && CanBeUsed(); --due) Click();
}

void Button::OnDisable() {
    Control::OnDisable();
    holding = repeated = false;
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("mark", mark);
    fields("on", on);
    fields("onValueChanged", onValueChanged);
    fields.Operation("SetOn", this, &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (on == value) return;
    // The state changes first, so a handler that reads `IsOn` gets the new value.
    SetOnSilently(value);
    onValueChanged.Emit(value);
}

void Toggle::SetOnSilently(bool value) {
    on = value;
    if (mark) mark->SetActive(on);
}

}  // namespace Marrowvale
