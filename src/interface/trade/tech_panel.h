#pragma once

#include "core/data/sets.h"
#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Button;
class CraftSlot;
class TechSlot;
class TechSlotButton;
class Text;

/// The research window: a basic and an advanced grid of technologies, and the few rare ones that this game's
/// library offers, which are drawn once and kept in the save.
class TechPanel final : public UIPanel, public Singleton<TechPanel> {
public:
    void Describe(Fields& fields) override;
    void Toggle(bool instant = false) override;
    void Show(bool instant = false) override;

    void ShowBasicTech() { ShowGrid(true); }
    void ShowAdvancedTech() { ShowGrid(false); }
    void HideDesc();
    void RefreshDesc();
    void OnClickSlot(TechSlot* slot);
    void OnClickResearch();

    Ref<SceneObject> desc_group;
    Ref<SceneObject> hint;  // shown in its place while nothing is selected
    Ref<Text> title;
    Ref<Text> desc;
    std::vector<Ref<CraftSlot>> cost_slot;
    Ref<Text> missing;  // what stands in the way, while research has not begun
    Ref<Text> progress_txt;
    Ref<Text> completed_txt;
    Ref<Button> research_btn;

    Ref<SceneObject> basicTech;
    Ref<SceneObject> advancedTech;
    bool basic_tech = true;  // which of the two shows

    std::vector<Ref<TechSlotButton>> random_tech_slots;
    std::vector<TechSet> random_techs;  // the candidates; quantities are the library's weights
    std::vector<TechSet> random_tech;   // the offer

private:
    void OnCreate() override;
    void OnStart() override { SetRandomTechs(); }
    void OnUpdate() override;

    /// Whoever needs the offer first has it drawn, or read from the save.
    void SetRandomTechs();
    void ShowGrid(bool basic);
    void ShowCost();
    void Highlight(const TechData* tech);

    std::vector<Ref<TechSlotButton>> tech_slots;  // of both grids and the offer
    TechData* tech_selected = nullptr;
};

}  // namespace Marrowvale
