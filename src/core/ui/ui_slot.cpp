/*
 * Turns the pointer events of one slot into signals for clicks, long presses and drags. `OnDown`
 * arms a few flags, and leaving the slot, releasing the button or holding on long enough uses them
 * up. A drag starts when the pointer leaves a pressed slot, and its target is sought on release.
 */
#include "core/ui/ui_slot.h"

#include "core/ui/ui_slot_panel.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace Marrowvale {

namespace {

constexpr float kDoubleClickSeconds = 0.3f;
constexpr float kLongPressSeconds = 0.5f;
constexpr float kDropRange = 50;  // canvas units

}  // namespace

// `range` shrinks to the best distance so far. With a range of 50 and centres 40 and 30 away, the
// second wins; one at exactly 50 is not taken, and of two equally near the first stays.
UISlot* UISlot::GetNearestActive(Vector2 anchor_pos, float range) {
    UISlot* nearest = nullptr;
    for (UISlot* slot : GetAll()) {
        if (!slot->Object().IsActive()) continue;
        const float distance = Distance(slot->GetRect().CanvasRect().Center(), anchor_pos);
        if (distance < range) {
            range = distance;
            nearest = slot;
        }
    }
    return nearest;
}

UISlot* UISlot::GetDrag() {
    return FindFirst(GetAll(), [](const UISlot& slot) { return slot.IsDrag(); });
}

void UISlot::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("onClick", onClick);
}

void UISlot::Show() {
    active = true;
    Object().SetActive(true);
}

bool UISlot::IsVisible() const {
    return Object().IsActiveSelf() && (!parent || parent->IsVisible());
}

Widget& UISlot::GetRect() const {
    return Widget::Of(Object());
}

void UISlot::OnDown(MouseButton button) {
    const bool may_become_swipe = button == MouseButton::Left && IsInScrollingList();
    is_holding = true;
    is_dragging = false;
    // A left press in a scrolling list can never start a drag; it leaves its click to
    // `OnPointerClick`.
    can_drag = !may_become_swipe;
    can_click = may_become_swipe;
    holding_timer = 0;
    if (button == MouseButton::Left && !may_become_swipe) Click();
    if (button == MouseButton::Right) onClickRight.Emit(this);
}

void UISlot::OnUp(Vector2 screen_point) {
    is_holding = false;
    can_drag = false;
    // Cleared before the signals go out, so `GetDrag` no longer finds this slot while they are
    // heard.
    if (!std::exchange(is_dragging, false)) return;
    onDragEnd.Emit(this);
    UISlot* target = GetNearestActive(Canvas::ScreenToCanvas(screen_point), kDropRange);
    if (target && target != this) onDragTo.Emit(this, target);
}

void UISlot::OnExit() {
    is_holding = false;
    onMouseExit.Emit(this);
    if (!std::exchange(can_drag, false)) return;
    is_dragging = true;
    onDragStart.Emit(this);
}

void UISlot::OnCreate() {
    parent = Object().GetComponentInParents<UISlotPanel>();
}

void UISlot::OnUpdate() {
    if (is_holding) {
        holding_timer += Time::Delta();
        if (holding_timer > kLongPressSeconds) {
            // Once the long press has counted, the release brings no click and leaving the slot
            // starts no drag.
            is_holding = can_click = can_drag = false;
            onClickLong.Emit(this);
        }
    }
    if (!active) Object().SetActive(false);
}

// A slot that vanishes under a press has not been dragged anywhere.
void UISlot::OnDisable() {
    is_holding = can_click = can_drag = false;
}

void UISlot::OnPointerClick(const PointerEvent& event) {
    if (event.button == MouseButton::Left && std::exchange(can_click, false)) Click();
}

bool UISlot::IsInScrollingList() const {
    const auto* list = Object().GetComponentInParents<ScrollView>();
    return list && list->Range() > 0;
}

// Every press is a click, however fast it follows the last: a double click is only heard besides.
void UISlot::Click() {
    const bool is_double = !Time::HasReached(double_click_until);
    // A double click closes the pair. Presses at 10.0, 10.2 and 10.4 seconds give a double on the
    // second only; the third opens a new span until 10.7.
    double_click_until = is_double ? 0 : Time::Now() + kDoubleClickSeconds;
    onClick.Emit(this);
    if (is_double) onClickDouble.Emit(this);
}

}  // namespace Marrowvale
