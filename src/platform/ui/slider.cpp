/*
 * Turns a press or drag on the track into a number from `min` to `max`. The pointer handlers and
 * `SetRange` go through `SetValue`, which signals a change, while `SetValueSilently` does the
 * rounding and clamping and places the knob and fill.
 */
#include "platform/ui/slider.h"

#include "platform/resource/fields.h"
#include "platform/ui/image.h"

namespace Marrowvale {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("track", track);
    fields("knob", knob);
    fields("fill", fill);
    fields("value", value);
    fields("min", min);
    fields("max", max);
    fields("whole_numbers", whole_numbers);
    fields("onValueChanged", onValueChanged);
    fields.Check(min <= max, "max", "at least the minimum");
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    // Compares the value as kept: with whole numbers, asking for 3.4 over a value of 3 emits
    // nothing.
    if (const float after = value; after != before) onValueChanged.Emit(after);
}

void Slider::SetValueSilently(float wanted) {
    value = Clamp(whole_numbers ? std::round(wanted) : wanted, min, max);
    const float share = InverseLerp(min, max, value);
    if (knob) knob->SetAnchor({share, 0.5f});
    if (fill) fill->fill_amount = share;
}

void Slider::SetRange(float new_min, float new_max) {
    min = new_min;
    max = new_max;
    // Applied again to pull the value into the new range, which may signal, and to place the knob.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    if (event.button == MouseButton::Left) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!CanBeUsed()) return;
    const Rect rect = track->ScreenRect();
    SetValue(Lerp(min, max, InverseLerp(rect.min.x, rect.max.x, event.position.x)));
}

}  // namespace Marrowvale
