#pragma once

#include "core/ui/ui_slot_panel.h"
#include "interface/panels/plan_panel.h"

namespace Marrowvale {

class GroupData;
class Image;
class TabFilter;

/// The list of everything that can be built, narrowed by tabs. An entry opens the `BuildInfoPanel`.
class BuildPanel final : public UISlotPanel, public Singleton<BuildPanel> {
public:
    void Describe(Fields& fields) override;

    /// Always opens on the whole list.
    void Show(bool instant = false) override;
    /// Takes the detail window along.
    void Hide(bool instant = false) override;
    void Refresh();
    void RefreshPanel() override;
    void OnClickTab(TabFilter* tab);
    void OnClickSlot(UISlot* slot);
    void UnhighlightSlots();

    std::string tab_group = "build";
    Ref<SceneObject> grid;
    Ref<SceneObject> icon_template;

private:
    void OnStart() override;
    /// Faded while its requirements or its build limit forbid it, with a red icon at the limit.
    static void ShowIfPossible(CraftSlot& entry);

    std::vector<Ref<CraftSlot>> icon_list;
    GroupData* filter = nullptr;  // none: everything
};

/// Describes an entry of the build menu, and hands the player its ghost.
class BuildInfoPanel final : public PlanPanel, public Singleton<BuildInfoPanel> {
public:
    void ShowBuilding(ConstructionData* building) { ShowPlan(building); }
    void OnClickBuild() override;
};

/// The buttons that turn or drop the ghost in hand, for a player with no keys. They show only in build mode.
class GhostControls final : public Component {
public:
    void Describe(Fields& fields) override;

    void Rotate(float degrees);
    void Cancel();

    Ref<SceneObject> buttons;
    std::vector<Ref<SceneObject>> turn_buttons;  // a zone is round, and goes without
    Ref<Image> facing;  // turns with the ghost, which is out of sight while a finger is on a button

private:
    void OnUpdate() override;
};

}  // namespace Marrowvale
