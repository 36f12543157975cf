/*
 * Opens one panel for a selected object and closes it once that object is gone or unselected. The
 * static Show compares the registered panels and hands the object to the winner, which keeps it in
 * select. From then on OnUpdate watches that reference each frame.
 */
#include "core/ui/select_panel.h"

#include "platform/resource/fields.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

// The comparison is strict, so a panel with priority -999 or lower is not chosen.
constexpr int kBelowAnyPriority = -999;

}  // namespace

void SelectPanel::Show(Selectable* select) {
    SelectPanel* chosen = nullptr;
    int best = kBelowAnyPriority;
    for (SelectPanel* panel : GetAll()) {
        if (panel->IsShowable(select) && panel->GetPriority() > best) {
            chosen = panel;
            best = panel->GetPriority();
        }
    }
    if (chosen) chosen->ShowSelectable(select);
}

void SelectPanel::HideAll() {
    for (SelectPanel* panel : GetAll()) panel->Hide(false);
}

void SelectPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Operation("OnClickClose", this, &SelectPanel::OnClickClose);
    fields.Operation("OnClickDestroy", this, &SelectPanel::OnClickDestroy);
    fields.Operation("OnClickQuickDestroy", this, &SelectPanel::OnClickQuickDestroy);
}

void SelectPanel::ShowSelectable(Selectable* selectable) {
    // Stored before opening, so that OnUpdate does not judge the new window by the previous
    // object.
    select = selectable;
    Show(false);
}

void SelectPanel::OnClickClose() {
    if (select) select->Unselect();
    Hide(false);
}

void SelectPanel::OnClickDestroy() {
    if (select) onAskDestroy.Emit(select.Get());
}

void SelectPanel::OnClickQuickDestroy() {
    if (select) select->Kill(0, false);
}

void SelectPanel::OnUpdate() {
    UIPanel::OnUpdate();
    // Testing visible first keeps onHide from being emitted again on every frame of the fade.
    if (visible && !(select && select->IsSelected())) Hide(false);
}

}  // namespace Marrowvale
