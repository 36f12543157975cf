/*
 * Lists the upgrades of a selected building and carries out the one chosen. `Construction` signals
 * open and close the list, a click on an entry passes the building and the upgrade to the detail
 * window, and its build button starts the work. The two windows act on each other: hiding the list
 * hides the detail, and hiding the detail clears the highlight in the list.
 */
#include "interface/panels/upgrade_menu.h"

#include "core/services/the_controls.h"
#include "core/ui/craft_slot.h"
#include "world/construction/construction.h"

namespace Marrowvale {

void UpgradePanel::ShowBuilding(Construction* selected) {
    building = selected;
    Refresh();
    Show(false);
}

void UpgradePanel::Hide(bool instant) {
    UISlotPanel::Hide(instant);
    if (UpgradeInfoPanel* detail = UpgradeInfoPanel::Get()) detail->Hide(instant);
}

void UpgradePanel::Refresh() {
    // The detail may still describe an upgrade of the building shown before, so it goes first.
    // This is also how a right click closes it while the list stays open.
    if (UpgradeInfoPanel* detail = UpgradeInfoPanel::Get()) detail->Hide(false);
    for (UISlot* slot : slots) slot->Hide();
    if (!building || !building->data) return;

    const std::vector<ConstructionData*>& upgrades = building->data->upgrades;
    for (std::size_t i = 0; i < std::min(upgrades.size(), slots.size()); ++i) {
        auto* entry = dynamic_cast<CraftSlot*>(slots[i].Get());
        if (!entry) continue;
        entry->SetSlot(upgrades[i], 0);
        // An entry with unmet requirements is only marked. It can still be clicked, and the detail
        // window then tells what is in the way.
        entry->SetValid(upgrades[i]->HasRequirements());
    }
}

void UpgradePanel::OnClickSlot(UISlot* slot) {
    auto* entry = dynamic_cast<CraftSlot*>(slot);
    auto* upgrade = entry ? dynamic_cast<ConstructionData*>(entry->GetItem()) : nullptr;
    if (!upgrade) return;
    UnhighlightSlots();
    entry->SetHighlight(true);
    if (UpgradeInfoPanel* detail = UpgradeInfoPanel::Get()) detail->ShowUpgrade(building, upgrade);
}

void UpgradePanel::UnhighlightSlots() {
    for (UISlot* slot : slots) {
        if (auto* entry = dynamic_cast<CraftSlot*>(slot)) entry->SetHighlight(false);
    }
}

void UpgradePanel::OnStart() {
    onClickSlot.Connect(this, &UpgradePanel::OnClickSlot);
    Construction::onShowUpgrades.Connect(this, &UpgradePanel::ShowBuilding);
    Construction::onHideUpgrades.Connect(this, [this] { Hide(false); });
    if (TheControls* controls = TheControls::Get()) controls->onRClick.Connect(this, &UpgradePanel::Refresh);
    if (UpgradeInfoPanel* detail = UpgradeInfoPanel::Get())
        detail->onHide.Connect(this, &UpgradePanel::UnhighlightSlots);
}

void UpgradePanel::OnUpdate() {
    UISlotPanel::OnUpdate();
    if (visible && !building) Hide(false);  // one that is destroyed is never unselected
}

void UpgradeInfoPanel::ShowUpgrade(Construction* selected, ConstructionData* upgrade) {
    building = selected;
    ShowPlan(upgrade);
}

void UpgradeInfoPanel::OnClickBuild() {
    if (!building || !CanBuild()) return;
    // The reference is emptied before `Upgrade` runs, so a further click finds no building and
    // cannot upgrade it twice.
    std::exchange(building, nullptr)->Upgrade(plan);
    if (UpgradePanel* list = UpgradePanel::Get()) list->Hide(false);
    Hide(false);
}

}  // namespace Marrowvale
