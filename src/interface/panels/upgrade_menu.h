#pragma once

#include "core/ui/ui_slot_panel.h"
#include "interface/panels/plan_panel.h"

namespace Marrowvale {

class Construction;

/// Lists what the selected building can be rebuilt as. An entry opens the `UpgradeInfoPanel`.
class UpgradePanel final : public UISlotPanel, public Singleton<UpgradePanel> {
public:
    void ShowBuilding(Construction* selected);
    /// Takes the detail window along.
    void Hide(bool instant = false) override;
    void Refresh();
    void OnClickSlot(UISlot* slot);
    void UnhighlightSlots();

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Construction> building;
};

/// Describes an upgrade, and replaces the building with a site for it.
class UpgradeInfoPanel final : public PlanPanel, public Singleton<UpgradeInfoPanel> {
public:
    void ShowUpgrade(Construction* selected, ConstructionData* upgrade);
    void OnClickBuild() override;

private:
    Ref<Construction> building;
};

}  // namespace Marrowvale
