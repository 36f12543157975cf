#pragma once

#include "core/ui/refresh_timer.h"
#include "interface/panels/object_panel.h"

namespace Marrowvale {

class CraftSlot;
class Factory;
class House;
class IntSelector;
class UISlot;

/// A workshop's panel: its recipes, what the chosen one takes and how far it has come, and its workers.
class FactoryPanel final : public RepairPanel, public Singleton<FactoryPanel> {
public:
    void Describe(Fields& fields) override;

    int GetPriority() const override { return 20; }
    bool IsShowable(Selectable* object) const override;

    void OnChangeWorkers(int value);
    /// A second click on the chosen recipe stops the work.
    void OnSelectItem(UISlot* slot);
    /// Names the weightiest reason why nothing is being made, and why nobody comes when that is the reason.
    void UpdateWarning();

    Ref<Text> population;
    Ref<Text> quantity;  // of the product, in a workshop that keeps its own
    Ref<Text> warning;
    Ref<Text> vacancy;  // why nobody comes to work here, while nobody does
    Ref<CraftSlot> selected_item;
    Ref<IntSelector> workers_select;
    Ref<ProgressBar> progress;
    std::vector<Ref<CraftSlot>> slots;
    std::vector<Ref<CraftSlot>> cost_slots;  // of a batch
    Ref<SceneObject> workers_group;          // shown in a workshop that takes workers
    Ref<SceneObject> recipe_group;           // shown while a recipe is chosen

private:
    void OnStart() override;
    void Open(Selectable& object) override;
    void Follow() override;

    void ShowRecipe(CraftData* recipe);

    Ref<Factory> factory;
    Ref<House> house;
    RefreshTimer timer;
};

}  // namespace Marrowvale
