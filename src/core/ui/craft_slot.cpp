#include "core/ui/craft_slot.h"

#include "core/data/construction_data.h"
#include "core/data/group_data.h"
#include "core/data/item_data.h"
#include "core/game/the_game.h"
#include "core/ui/tooltip_box.h"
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

}  // namespace

void CraftSlot::Describe(Fields& fields) {
    UISlot::Describe(fields);
    DescribeFace(fields);
    fields("highlight", highlight);
    fields("hover_delay", hover_delay);
    fields("tooltip", tooltip);
}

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
    const bool at_limit = building && Construction::IsAtLimit(*building);
    if (icon) icon->color = at_limit ? kAtLimit : Color::White();
}

void CraftSlot::OnCreate() {
    UISlot::OnCreate();
    canvas_group = GetComponent<CanvasGroup>();
    onMouseEnter.Connect(this, [this] { SetHover(true); });
    onMouseExit.Connect(this, [this] { SetHover(false); });
}

void CraftSlot::OnDisable() {
    UISlot::OnDisable();
    SetHover(false);
}

void CraftSlot::UpdateTooltip() {
    TooltipBox* box = TooltipBox::Get();
    if (TheGame::IsMobile() || !hover || !tooltip || !box) return;
    timer += Time::Delta();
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
    timer = 0;
}

void ShowCraftCost(const std::vector<Ref<CraftSlot>>& slots, const CraftData& craft, int times) {
    for (CraftSlot* slot : slots) slot->Hide();

    std::size_t used = 0;
    const auto add_line = [&](auto* what, int count, bool held) {
        if (used == slots.size()) return;
        CraftSlot& slot = *slots[used++];
        slot.SetSlot(what, count);
        slot.SetQuantityValid(held);
    };
    const Inventory* stock = Inventory::GetGlobal();
    const CraftCostData cost = craft.GetCraftCost();
    for (const auto& [good, count] : cost.items)
        add_line(good, count * times, stock && stock->HasItem(good, count * times));
    for (const auto& [group, count] : cost.fillers)
        add_line(group, count * times, stock && stock->HasItemGroup(group, count * times));
    for (const auto& [requirement, count] : cost.requirements) add_line(requirement, 0, true);
}

std::string DescribeMissingCost(const CraftData& craft, int times) {
    const Inventory* stock = Inventory::GetGlobal();
    const CraftCostData cost = craft.GetCraftCost();
    std::string names;
    const auto name = [&](const std::string& title) {
        if (!names.empty()) names += Localize(", ", "、");
        names += title;
    };
    for (const auto& [good, count] : cost.items) {
        if (!stock || !stock->HasItem(good, count * times)) name(good->GetTitle());
    }
    for (const auto& [group, count] : cost.fillers) {
        if (!stock || !stock->HasItemGroup(group, count * times)) name(group->GetTitle());
    }
    return names.empty() ? names : Localize("Missing: ", "缺少资源：") + names;
}

}  // namespace Marrowvale
