/*
 * Counts the idle colonists on a timer and shows that number on a button that is visible only
 * while it is above zero. A click asks the manager for the next idle colonist and hands it to
 * `GoToColonist`.
 */
#include "interface/hud/idle_button.h"

#include "core/services/the_camera.h"
#include "platform/resource/fields.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "units/colonists/colonist_manager.h"

namespace Marrowvale {

namespace {

constexpr float kRefreshInterval = 0.4f;  // seconds

}  // namespace

void IdleButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("idle_count", idle_count);
    fields.Operation("OnClick", this, &IdleButton::OnClick);
    if (fields.IsReading())
        fields.Check(GetComponent<CanvasGroup>(), "CanvasGroup", "a CanvasGroup beside it");
}

void IdleButton::SetVisible(bool visible) {
    canvas_group->SetAlpha(visible ? 1 : 0);
    canvas_group->SetBlocksRays(visible);
}

void IdleButton::OnClick() {
    ColonistManager* manager = ColonistManager::Get();
    // The number on the button can be up to 0.4 seconds old, so there may be no idle colonist left
    // by the time of the click. Nothing happens then.
    if (const Colonist* colonist = manager ? manager->GetNextIdle() : nullptr) GoToColonist(*colonist);
}

void IdleButton::OnCreate() {
    canvas_group = GetComponent<CanvasGroup>();
    // Starts hidden, until a count finds someone idle.
    SetVisible(false);
}

void IdleButton::OnUpdate() {
    if (!timer.IsDue(kRefreshInterval)) return;
    const ColonistManager* manager = ColonistManager::Get();
    const int idle = manager ? manager->CountIdles() : 0;
    idle_count->SetNumber(idle);
    SetVisible(idle > 0);
}

void GoToColonist(const Colonist& colonist) {
    Selectable::UnselectAll();
    colonist.GetSelectable()->Select();
    if (TheCamera* camera = TheCamera::Get()) camera->MoveToTarget(colonist.Position());
}

}  // namespace Marrowvale
