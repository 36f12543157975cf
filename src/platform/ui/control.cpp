/*
 * Turns pointer events into the hovered and pressed flags, and derives the widget's look from them
 * after each change. One focus slot serves the whole program, so giving it to one control takes it
 * from another. Subclasses answer through `OnClicked` and `OnFocusChanged`.
 */
#include "platform/ui/control.h"

#include "platform/resource/fields.h"

namespace Marrowvale {
namespace {

constexpr Look kHovered{.brightness = 1.1f};
constexpr Look kPressed{.brightness = 0.84f};
constexpr Look kDisabled{.alpha = 0.55f, .saturation = 0.15f};

Ref<Control> focused;

}  // namespace

Signal<Control*> Control::onAnyClick;

Control* Control::Focused() {
    return focused;
}

void Control::SetFocused(Control* control) {
    // The slot changes before either side is told. The old holder's handler may move the focus
    // again, and the last test then keeps `control` from hearing of a focus it no longer has.
    Control* const previous = std::exchange(focused, control);
    if (previous == control) return;
    if (previous) previous->OnFocusChanged(false);
    if (control && focused == control) control->OnFocusChanged(true);
}

void Control::Describe(Fields& fields) {
    WidgetPart::Describe(fields);
    fields("interactable", interactable);
    fields.Operation("SetInteractable", this, &Control::SetInteractable);
}

void Control::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    if (!interactable && focused == this) SetFocused(nullptr);
    RefreshLook();
}

bool Control::CanBeUsed() const {
    return interactable && IsActiveAndEnabled() && GetWidget().GetAppearance().interactable;
}

void Control::OnEnable() {
    WidgetPart::OnEnable();
    RefreshLook();
}

void Control::OnDisable() {
    // Cleared so that a control enabled again does not start out lit or held.
    hovered = pressed = false;
    if (focused == this) SetFocused(nullptr);
    RefreshLook();
}

void Control::OnPointerEnter(const PointerEvent&) {
    hovered = true;
    RefreshLook();
}

void Control::OnPointerExit(const PointerEvent&) {
    hovered = false;
    RefreshLook();
}

void Control::OnPointerDown(const PointerEvent& event) {
    if (event.button == MouseButton::Left) pressed = true;
    RefreshLook();
}

void Control::OnPointerUp(const PointerEvent& event) {
    if (event.button == MouseButton::Left) pressed = false;
    RefreshLook();
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (event.button != MouseButton::Left || !CanBeUsed()) return;
    onAnyClick.Emit(this);
    OnClicked();
}

// Grey follows the control's own switch alone; disarming by a group only stops the highlight. A
// press dragged off looks plain, and dark again if the pointer returns.
void Control::RefreshLook() {
    Look look = interactable ? Look{} : kDisabled;
    if (hovered && CanBeUsed()) look = pressed ? kPressed : kHovered;
    GetWidget().SetLook(look);
}

}  // namespace Marrowvale
