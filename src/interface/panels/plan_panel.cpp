/*
 * Shows one kind of building with its cost, and keeps the build button in step with what the
 * colony has. `ShowPlan` sets the kind and fills the window, after which `OnUpdate` repeats
 * `FollowStock` on each frame while it is visible. The click itself is left to the derived window,
 * which can ask `CanBuild` again.
 */
#include "interface/panels/plan_panel.h"

#include "core/services/the_controls.h"
#include "core/ui/craft_slot.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "world/construction/construction.h"

namespace Marrowvale {

namespace {

/// Empty when nothing stands in the way.
std::string DescribeObstacle(const ConstructionData& kind) {
    // The first obstacle found is the one reported, so a kind that lacks both its requirements and
    // its goods names the requirements.
    if (Construction::IsAtLimit(kind)) return Localize("Build limit reached", "已达建造上限");
    if (!kind.HasRequirements()) return Localize("Missing Requirements", "未满足前置要求");
    if (!kind.HasCraftCost()) return DescribeMissingCost(kind);
    return {};
}

}  // namespace

void PlanPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("icon", icon);
    fields.Required("title", title);
    fields.Required("description", description);
    fields("cost_slots", cost_slots);
    fields.Required("build_button", build_button);
    fields.Required("obstacle", obstacle);
    fields.Operation("OnClickBuild", this, &PlanPanel::OnClickBuild);
}

void PlanPanel::ShowCost(const CraftData* craft) {
    if (craft) ShowCraftCost(cost_slots, *craft);
}

void PlanPanel::OnStart() {
    if (TheControls* controls = TheControls::Get()) controls->onRClick.Connect(this, [this] { Hide(false); });
}

void PlanPanel::OnUpdate() {
    UIPanel::OnUpdate();
    // `plan` is null until the first `ShowPlan`, and `FollowStock` may dereference it.
    if (visible && plan) FollowStock();
}

// `kind` must not be null. The contents are filled before `Show`, so the window does not appear
// with the previous plan.
void PlanPanel::ShowPlan(ConstructionData* kind) {
    plan = kind;
    icon->SetSlot(plan, 0);
    title->SetText(plan->GetTitle());
    description->SetText(plan->GetDesc());
    FollowStock();
    Show(false);
}

bool PlanPanel::CanBuild() const {
    return plan && plan->HasRequirements() && plan->HasCraftCost();
}

void PlanPanel::FollowStock() {
    const bool possible = CanBuild();
    build_button->SetInteractable(possible);
    obstacle->Object().SetActive(!possible);
    if (!possible) obstacle->SetText(DescribeObstacle(*plan));
    ShowCost(plan);
}

}  // namespace Marrowvale
