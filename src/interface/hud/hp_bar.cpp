/*
 * Turns the target's health into the fill of a bar at each update, and lets that fill decide
 * whether the bar is seen.
 */
#include "interface/hud/hp_bar.h"

#include "platform/resource/fields.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "units/combat/destructible.h"

namespace Marrowvale {

namespace {

constexpr float kUnhurt = 0.999f;

}  // namespace

void HPBar::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("fill", fill);
    if (fields.IsReading())
        fields.Check(Object().GetComponentInChildren<CanvasGroup>(), "CanvasGroup",
                     "a CanvasGroup in the bar");
}

void HPBar::OnStart() {
    if (!target) target = Object().GetComponentInParents<Destructible>();
    canvas_group = Object().GetComponentInChildren<CanvasGroup>();
    fill->fill_amount = 1;
    canvas_group->SetAlpha(0);
}

void HPBar::OnUpdate() {
    if (!target || target->IsDead()) {
        Object().Destroy();
        return;
    }
    // A maximum below 1 counts as 1, which keeps the division defined. With 30 of 40 health the
    // fill is 0.75, below `kUnhurt`, and the bar shows; with 40 of 40 it is 1 and hides.
    fill->fill_amount =
        static_cast<float>(target->GetHP()) / static_cast<float>(std::max(target->GetMaxHP(), 1));
    canvas_group->SetAlpha(fill->fill_amount < kUnhurt ? 1 : 0);
}

}  // namespace Marrowvale
