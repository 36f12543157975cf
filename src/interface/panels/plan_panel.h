#pragma once

#include "core/ui/ui_panel.h"

namespace Marrowvale {

class Button;
class ConstructionData;
class CraftData;
class CraftSlot;
class Text;

/// What the detail windows of the build and upgrade menus share: a kind of building with its cost, and a
/// button that works while the colony may build it and can pay. A right click in the world closes it.
class PlanPanel : public UIPanel {
public:
    void Describe(Fields& fields) override;

    /// Does nothing for none.
    void ShowCost(const CraftData* craft);
    virtual void OnClickBuild() = 0;

    Ref<CraftSlot> icon;
    Ref<Text> title;
    Ref<Text> description;
    std::vector<Ref<CraftSlot>> cost_slots;
    Ref<Button> build_button;
    Ref<Text> obstacle;  // says why the button is grey

protected:
    void OnStart() override;
    void OnUpdate() override;

    void ShowPlan(ConstructionData* kind);
    bool CanBuild() const;

    ConstructionData* plan = nullptr;

private:
    void FollowStock();
};

}  // namespace Marrowvale
