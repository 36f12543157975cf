#pragma once

#include "core/ui/slot_face.h"
#include "core/ui/ui_slot.h"

namespace Marrowvale {

class CanvasGroup;
class ConstructionData;
class CraftData;
class GroupData;

/// A slot that shows a craftable, or one line of a cost: so many of an item, or of any item of a group.
class CraftSlot : public UISlot, public SlotFace {
public:
    void Describe(Fields& fields) override;

    /// Both also show the slot, make it valid and switch its highlight off.
    virtual void SetSlot(CraftData* craftable, int count);
    virtual void SetSlot(GroupData* filler, int count);

    /// An invalid slot is half faded.
    void SetValid(bool value);
    /// The count is white, or else red.
    void SetQuantityValid(bool value);
    void SetHighlight(bool on);
    /// Tints the icon red once the colony has as many of the building, sites included, as it may.
    void SetBuildingIconValid(const ConstructionData* building);

    CraftData* GetItem() const { return item; }
    GroupData* GetGroup() const { return group; }
    bool IsValid() const { return valid; }
    bool IsHover() const { return hover; }
    /// Whether the tooltip that it opened should stay open.
    bool HoldsTooltip() const { return hover || named_by_press; }

    Ref<Image> highlight;
    float hover_delay = 0.5f;
    bool tooltip = true;
    /// A line of a cost, whose good the tooltip names when the mouse rests on it or a finger or click presses
    /// it. What a press shows stays until the next press anywhere.
    bool tells_name = false;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    /// For an heir's update: opens the tooltip once the pointer has rested on the slot.
    void UpdateTooltip();

    CraftData* item = nullptr;
    GroupData* group = nullptr;

private:
    void ShowAfresh();
    void SetHover(bool value);
    void TellName();

    Ref<CanvasGroup> canvas_group;
    bool valid = true;
    bool hover = false;
    float timer = 0;
    bool named_by_press = false;
    std::int64_t pressed_in = 0;  // the frame
};

/// Fills the slots, as far as they go, with the items, the fillers and then the requirements of a craftable.
/// A count is red where the colony has too few.
void ShowCraftCost(const std::vector<Ref<CraftSlot>>& slots, const CraftData& craft, int times = 1);
/// Names what the colony has too little of for the cost, as "Missing: Wood, Stone"; empty when it has all.
std::string DescribeMissingCost(const CraftData& craft, int times = 1);
/// Names the prerequisites still to be met, as "Needs: Masonry, Library"; empty when all are.
std::string DescribeUnmetRequirements(const CraftData& craft);

}  // namespace Marrowvale
