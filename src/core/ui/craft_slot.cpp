/*
 * Shows a craftable or a cost line in a slot, and opens a tooltip for it on hover or press.
 * `SetSlot` replaces the content and resets validity and highlight, so callers apply those
 * afterwards. Hover and press signals only record state, which the update turns into a tooltip:
 * `TellName` for cost lines, `UpdateTooltip` for heirs that call it. The free functions at the end
 * compare a cost with the global inventory, to fill a row of slots or to put the shortage into
 * words.
 */
#include "core/ui/craft_slot.h"

#include "core/data/construction_data.h"
#include "core/data/group_data.h"
#include "core/data/item_data.h"
#include "core/game/the_game.h"
#include "core/ui/tooltip_box.h"
#include "platform/input/input.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

namespace {

constexpr float kInvalidAlpha = 0.5f;
constexpr Color kAtLimit{1, 0, 0};
constexpr Color kShortage = Color::Hex(0xFF6A55);  // pure red is lost in the dark outline of a count

/// "Missing: Wood, Stone"; empty for no names.
std::string Listed(std::string_view heading, const std::vector<std::string_view>& names) {
    if (names.empty()) return {};
    std::string line(heading);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) line += Localize(", ", "、");
        line += names[i];
    }
    return line;
}

}  // namespace

void CraftSlot::Describe(Fields& fields) {
    UISlot::Describe(fields);
    DescribeFace(fields);
    fields("highlight", highlight);
    fields("hover_delay", hover_delay);
    fields("tooltip", tooltip);
    fields("tells_name", tells_name);
}

// One of `item` and `group` is set and the other cleared, so whoever reads the slot can tell which
// kind it holds. The argument is used at once and must not be null.
void CraftSlot::SetSlot(CraftData* craftable, int count) {
    item = craftable;
    group = nullptr;
    ShowFace(item->icon, item->GetTitle(), count);
    ShowAfresh();
}

void CraftSlot::SetSlot(GroupData* filler, int count) {
    item = nullptr;
    group = filler;
    ShowFace(group->icon, group->GetTitle(), count);
    ShowAfresh();
}

void CraftSlot::SetValid(bool value) {
    valid = value;
    if (canvas_group) canvas_group->SetAlpha(valid ? 1 : kInvalidAlpha);
}

void CraftSlot::SetQuantityValid(bool value) {
    if (quantity) quantity->color = value ? Color::White() : kShortage;
}

void CraftSlot::SetHighlight(bool on) {
    if (highlight) highlight->SetEnabled(on);
}

void CraftSlot::SetBuildingIconValid(const ConstructionData* building) {
    // No building counts as below the limit and turns the icon white again.
    const bool at_limit = building && Construction::IsAtLimit(*building);
    if (icon) icon->color = at_limit ? kAtLimit : Color::White();
}

void CraftSlot::OnCreate() {
    UISlot::OnCreate();
    canvas_group = GetComponent<CanvasGroup>();
    onMouseEnter.Connect(this, [this] { SetHover(true); });
    onMouseExit.Connect(this, [this] {
        SetHover(false);
        // A finger that lifts leaves the slot too, but what it asked for stays up to be read.
        if (!Input::IsPointerTouch()) named_by_press = false;
    });
    onClick.Connect(this, [this] {
        named_by_press = tells_name;
        // The frame lets `TellName` tell this press from a later one.
        pressed_in = Time::Frame();
    });
}

void CraftSlot::OnUpdate() {
    UISlot::OnUpdate();
    if (tells_name) TellName();
}

void CraftSlot::OnDisable() {
    UISlot::OnDisable();
    // A slot switched off under the pointer could otherwise keep `HoldsTooltip` true.
    SetHover(false);
    named_by_press = false;
}

void CraftSlot::TellName() {
    // When the click arrives in the same frame as its press, that press must not undo the naming
    // it has just caused. From the next frame on, a left press ends it, and a click on this slot
    // sets it again.
    if (named_by_press && Input::WasPressed(MouseButton::Left) && pressed_in != Time::Frame())
        named_by_press = false;  // a press elsewhere
    if (hover) timer += Time::Delta();
    const bool rested = hover && !Input::IsPointerTouch() && timer > hover_delay;
    TooltipBox* box = TooltipBox::Get();
    // The `Names` test keeps the box from being opened anew on every update while it already names
    // this slot.
    if (box && (named_by_press || rested) && !box->Names(this)) box->ShowName(this);
}

void CraftSlot::UpdateTooltip() {
    TooltipBox* box = TooltipBox::Get();
    if (TheGame::IsMobile() || !hover || !tooltip || !box) return;
    timer += Time::Delta();
    // With a delay of 0.5 the tooltip waits until more than half a second of hovering has added
    // up. After that it is shown and sized again on each update, so its content can follow the
    // slot.
    if (timer <= hover_delay) return;
    box->Show(this);
    box->ResetSize();
}

void CraftSlot::ShowAfresh() {
    Show();
    SetValid(true);
    SetHighlight(false);
}

void CraftSlot::SetHover(bool value) {
    hover = value;
    // Cleared on entering as well as on leaving, so two short visits do not add up to one long
    // rest.
    timer = 0;
}

void ShowCraftCost(const std::vector<Ref<CraftSlot>>& slots, const CraftData& craft, int times) {
    // Lines left from a longer cost would otherwise remain after the new ones.
    for (CraftSlot* slot : slots) slot->Hide();

    std::size_t used = 0;
    // `what` is an item, a group or a requirement, and its type selects the `SetSlot` overload.
    const auto add_line = [&](auto* what, int count, bool held) {
        // Four slots for three items, two fillers and one requirement show the items and the first
        // filler, and the rest is dropped.
        if (used == slots.size()) return;
        CraftSlot& slot = *slots[used++];
        slot.SetSlot(what, count);
        // Set for every line, since a reused slot may still be red from the cost before.
        slot.SetQuantityValid(held);
    };
    const Inventory* stock = Inventory::GetGlobal();
    const CraftCostData cost = craft.GetCraftCost();
    // The count shown is for the whole order, 3 each for 4 times giving 12, and saturates instead
    // of overflowing. Without an inventory the line counts as short.
    for (const auto& [good, count] : cost.items)
        add_line(good, SaturatingMultiply(count, times), stock && stock->HasCostLine(good, count, times));
    for (const auto& [group, count] : cost.fillers)
        add_line(group, SaturatingMultiply(count, times), stock && stock->HasCostLine(group, count, times));
    // A requirement is not used up, so its own count is ignored and it is not marked as short.
    for (const auto& [requirement, count] : cost.requirements) add_line(requirement, 0, true);
}

std::string DescribeMissingCost(const CraftData& craft, int times) {
    const Inventory* stock = Inventory::GetGlobal();
    const CraftCostData cost = craft.GetCraftCost();
    std::vector<std::string_view> short_of;
    for (const auto& [good, count] : cost.items) {
        // The same test as in `ShowCraftCost`, so the names agree with the red counts. Lines that
        // found no slot there are named here too.
        if (!stock || !stock->HasCostLine(good, count, times)) short_of.push_back(good->GetTitle());
    }
    for (const auto& [group, count] : cost.fillers) {
        if (!stock || !stock->HasCostLine(group, count, times)) short_of.push_back(group->GetTitle());
    }
    return Listed(Localize("Missing: ", "缺少资源："), short_of);
}

std::string DescribeUnmetRequirements(const CraftData& craft) {
    std::vector<std::string_view> unmet;
    for (const CraftData* requirement : craft.GetUnmetRequirements())
        unmet.push_back(requirement->GetTitle());
    return Listed(Localize("Needs: ", "需要："), unmet);
}

}  // namespace Marrowvale
