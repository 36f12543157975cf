/*
 * Ties a row of slots to one window: creation numbers the slots and forwards their signals, and
 * the update refreshes the window at intervals. Keyboard focus is a flag on each panel, which
 * `Focus` clears everywhere before setting its own.
 */
#include "core/ui/ui_slot_panel.h"

#include "platform/resource/fields.h"
#include "platform/scene/time.h"

namespace Marrowvale {

void UISlotPanel::UnfocusAll() {
    for (UISlotPanel* panel : GetAll()) panel->focused = false;
}

UISlotPanel* UISlotPanel::GetFocusedPanel() {
    return FindFirst(GetAll(), [](const UISlotPanel& panel) { return panel.focused; });
}

void UISlotPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields("refresh_rate", refresh_rate);
    fields("slots", slots);
    fields("unfocus_when_out", unfocus_when_out);
}

// Searches by `index`, not by position, and gives null when no slot carries that number.
UISlot* UISlotPanel::GetSlot(int index) const {
    return FindFirst(slots, [index](const UISlot& slot) { return slot.index == index; });
}

UISlot* UISlotPanel::GetDragSlot() const {
    return FindFirst(slots, [](const UISlot& slot) { return slot.IsDrag(); });
}

int UISlotPanel::CountActiveSlots() const {
    return static_cast<int>(
        std::ranges::count_if(slots, [](const UISlot* slot) { return slot->Object().IsActiveSelf(); }));
}

bool UISlotPanel::IsSelectedValid() const {
    const UISlot* slot = GetSelectSlot();
    return slot && slot->IsVisible();
}

// Not the opposite of `IsSelectedValid`: both are false when no slot is selected.
bool UISlotPanel::IsSelectedInvisible() const {
    const UISlot* slot = GetSelectSlot();
    return slot && !slot->IsVisible();
}

void UISlotPanel::Focus() {
    UnfocusAll();
    focused = true;
    // A selection that still names a slot is kept; only a stale one falls back to the first slot.
    if (!GetSelectSlot() && !slots.empty()) selection_index = slots.front()->index;
}

void UISlotPanel::OnCreate() {
    UIPanel::OnCreate();
    int index = 0;
    for (UISlot* slot : slots) {
        slot->index = index++;
        Forward(slot->onClick, onClickSlot);
        Forward(slot->onClickRight, onRightClickSlot);
        Forward(slot->onClickLong, onLongClickSlot);
        Forward(slot->onClickDouble, onDoubleClickSlot);
        Forward(slot->onDragStart, onDragStart);
        Forward(slot->onDragEnd, onDragEnd);
        Forward(slot->onDragTo, onDragTo);
    }
}

void UISlotPanel::OnUpdate() {
    UIPanel::OnUpdate();
    timer += Time::Delta();
    // What runs over is dropped, not carried on. At 0.1 seconds and frames of 0.04, it refreshes
    // on every third frame, at 0.12.
    if (visible && timer > refresh_rate) {
        timer = 0;
        RefreshPanel();
    }
}

}  // namespace Marrowvale
