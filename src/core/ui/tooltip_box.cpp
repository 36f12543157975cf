/*
 * Shows one tooltip at the pointer, for either a TooltipSource or a CraftSlot. The Show overloads
 * and ShowName record the subject, clear the other kind and pass the texts to Present, which fills
 * the box and opens it. OnUpdate then moves it with the pointer and closes it once the subject no
 * longer holds it.
 */
#include "core/ui/tooltip_box.h"

#include "core/data/group_data.h"
#include "core/data/item_data.h"
#include "core/ui/craft_slot.h"
#include "core/ui/tooltip_target.h"
#include "platform/input/input.h"
#include "platform/resource/fields.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Marrowvale {

namespace {

Vector2 PointerOnCanvas() {
    return Canvas::ScreenToCanvas(Input::Pointer());
}

}  // namespace

void TooltipBox::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("box", box);
    fields.Required("title", title);
    fields.Required("desc", desc);
    fields.Required("icon", icon);
    fields.Required("cost_group", cost_group);
    fields("cost_slots", cost_slots);
}

void TooltipBox::Show(TooltipSource* tooltip) {
    current = tooltip;
    current_craft = nullptr;
    Present(tooltip->GetTitle(), tooltip->GetDesc(), tooltip->GetIcon(), nullptr);
}

void TooltipBox::Show(CraftSlot* slot) {
    current = nullptr;
    current_craft = slot;
    // An item takes precedence over a group. A slot with neither leaves the texts and visibility
    // as they were.
    if (const CraftData* item = slot->GetItem()) {
        Present(item->GetTitle(), item->GetDesc(), item->icon, item);
    } else if (const GroupData* group = slot->GetGroup()) {
        Present(group->GetTitle(), "", group->icon, nullptr);
    }
}

void TooltipBox::ShowName(CraftSlot* slot) {
    current = nullptr;
    current_craft = slot;
    if (const CraftData* item = slot->GetItem()) {
        Present(item->GetTitle(), item->GetDesc(), item->icon, nullptr);
    } else if (const GroupData* group = slot->GetGroup()) {
        Present(group->GetTitle(), "", group->icon, nullptr);
    }
    // Undoes the size a TooltipSource may have set. It follows Present because the starting size
    // is recorded on creation, which opening the box may bring about.
    ResetSize();
}

void TooltipBox::Hide(const TooltipSource* hover) {
    // A late call from a subject the pointer has left must not close the tooltip of the next one.
    if (hover != current) return;
    current = nullptr;
    Hide(false);
}

void TooltipBox::Hide(const CraftSlot* slot) {
    if (slot != current_craft) return;
    current_craft = nullptr;
    Hide(false);
}

void TooltipBox::ShowCost(const CraftData* item) {
    cost_group->SetActive(item != nullptr);
    if (item) ShowCraftCost(cost_slots, *item);
}

void TooltipBox::SetSize(int width, int height, int text) {
    Widget::Of(Object()).SetSize({static_cast<float>(width), static_cast<float>(height)});
    desc->SetFontSize(static_cast<float>(text));
}

void TooltipBox::UpdateAnchoring() {
    const Vector2 pointer = PointerOnCanvas();
    const Vector2 quarter = Canvas::Size() / 4;
    // The box opens left and down, except in the leftmost quarter, where it opens right, and the
    // lowest, where it opens up. On a canvas 1600 wide the limit is x = -400: a pointer at -500
    // gives pivot 0, one at 0 gives pivot 1.
    box->SetPivot({pointer.x >= -quarter.x ? 1.f : 0.f, pointer.y >= -quarter.y ? 1.f : 0.f});
    box->SetOffset({});
    Widget::Of(Object()).SetOffset(pointer);
}

void TooltipBox::OnCreate() {
    UIPanel::OnCreate();
    // Read before any SetSize, so that ResetSize can return to the size the box was created with.
    const Vector2 size = Widget::Of(Object()).Size();
    start_width = RoundToInt(size.x);
    start_height = RoundToInt(size.y);
    start_text_size = RoundToInt(desc->FontSize());
}

void TooltipBox::OnUpdate() {
    UIPanel::OnUpdate();
    // Moves the window but leaves the pivot alone; Present is what chooses the side.
    Widget::Of(Object()).SetOffset(PointerOnCanvas());
    if (current && !current->IsHover()) Hide(current.Get());
    if (current_craft && !current_craft->HoldsTooltip()) Hide(current_craft.Get());
}

void TooltipBox::Present(std::string_view name, std::string_view words, Sprite* picture,
                         const CraftData* priced) {
    title->SetText(name);
    desc->SetText(words);
    icon->SetSprite(picture);
    icon->SetEnabled(picture != nullptr);
    ShowCost(priced);
    Show(false);
    UpdateAnchoring();
}

}  // namespace Marrowvale
