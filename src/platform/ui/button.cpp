#include "platform/ui/button.h"

#include "platform/resource/fields.h"

namespace Marrowvale {

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", onClick);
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
    SetOnSilently(value);
    onValueChanged.Emit(value);
}

void Toggle::SetOnSilently(bool value) {
    on = value;
    if (mark) mark->SetActive(on);
}

}  // namespace Marrowvale
