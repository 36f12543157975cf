/*
 * Fades a window in and out through the alpha of its CanvasGroup. Show and Hide set the visible
 * flag and emit their signals at once; OnUpdate then moves the alpha toward that state and, once a
 * hidden window is faint enough, AfterHide switches its object off. The object thus stays active,
 * and keeps updating, during the fade.
 */
#include "core/ui/ui_panel.h"

#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"

namespace Marrowvale {

namespace {

// Alpha above 0.99 counts as fully visible, and below 0.01 as gone.
constexpr float kFaint = 0.01f;
// A slower fade would take over 100 seconds, so such a speed means no fade.
constexpr float kSlowestFade = 0.01f;

}  // namespace

void UIPanel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("display_speed", display_speed);
    fields("onShow", onShow);
    fields("onHide", onHide);
    fields.Operation("Show", this, &UIPanel::Show);
    fields.Operation("Hide", this, &UIPanel::Hide);
    fields.Operation("Toggle", this, &UIPanel::Toggle);
    fields.Operation("SetVisible", this, &UIPanel::SetVisible);
    if (fields.IsReading())
        fields.Check(GetComponent<CanvasGroup>(), "CanvasGroup", "a CanvasGroup on a window's object");
}

void UIPanel::Toggle(bool instant) {
    if (visible) {
        Hide(instant);
    } else {
        Show(instant);
    }
}

void UIPanel::Show(bool instant) {
    Object().SetActive(true);  // first: a window that has never been on is created by this, and starts hidden
    visible = true;
    SnapIfInstant(instant);
    onShow.Emit();
}

void UIPanel::Hide(bool instant) {
    visible = false;
    // Even an instant hide leaves the object active until the next OnUpdate calls AfterHide.
    SnapIfInstant(instant);
    onHide.Emit();
}

void UIPanel::AfterHide() {
    Object().SetActive(false);
}

void UIPanel::SetVisible(bool visi) {
    if (visi && !visible) Show(false);
    if (!visi && visible) Hide(false);
}

bool UIPanel::IsFullyVisible() const {
    return visible && GetAlpha() > 1 - kFaint;
}

float UIPanel::GetAlpha() const {
    return canvas_group ? canvas_group->Alpha() : 0;
}

void UIPanel::OnCreate() {
    canvas_group = GetComponent<CanvasGroup>();
    canvas_group->SetAlpha(0);
    visible = false;
}

void UIPanel::OnUpdate() {
    const float speed = visible ? display_speed : -display_speed;
    // display_speed is alpha per second: 4 fades in over a quarter of a second. A change of mind
    // midway continues from the current alpha.
    canvas_group->SetAlpha(Clamp(canvas_group->Alpha() + speed * Time::Delta(), 0.f, 1.f));
    if (!visible && canvas_group->Alpha() < kFaint) AfterHide();
}

void UIPanel::SnapIfInstant(bool instant) {
    // Hide may reach a window that was never on and has no canvas_group yet.
    if (canvas_group && (instant || display_speed < kSlowestFade)) canvas_group->SetAlpha(visible ? 1 : 0);
}

}  // namespace Marrowvale
