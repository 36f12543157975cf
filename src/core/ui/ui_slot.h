#pragma once

#include "platform/base/signal.h"
#include "platform/scene/component.h"
#include "platform/scene/registered.h"
#include "platform/ui/pointer.h"

namespace Marrowvale {

class UISlotPanel;
class Widget;

/// A cell of a window. It turns presses into clicks, double clicks, long presses and drags.
///
/// A click counts as the button goes down. In a list that can scroll it counts on release instead, since the
/// press may yet turn out to be a swipe.
class UISlot : public Component, public Registered<UISlot>, public HoverListener, public PressListener {
public:
    /// The shown slot whose centre is nearest to a canvas position, and strictly closer than `range`.
    static UISlot* GetNearestActive(Vector2 anchor_pos, float range);
    static UISlot* GetDrag();

    void Describe(Fields& fields) override;

    void Show();
    /// Takes effect on its next frame, so a window may hide all its slots and refill some without a flicker.
    void Hide() { active = false; }
    bool IsVisible() const;

    void SelectSlot() { selected = true; }
    void UnselectSlot() { selected = false; }
    void SetSelected(bool sel) { selected = sel; }
    bool IsSelected() const { return selected; }
    bool IsDrag() const { return is_dragging; }

    Widget& GetRect() const;
    /// The slot window that it lies in, or null.
    UISlotPanel* GetParent() const { return parent; }

    void OnDown(MouseButton button);
    void OnUp(Vector2 screen_point);
    void OnEnter() { onMouseEnter.Emit(this); }
    void OnExit();

    int index = -1;  // among the slots of its window
    Signal<UISlot*> onClick;
    Signal<UISlot*> onClickRight;
    Signal<UISlot*> onClickLong;
    Signal<UISlot*> onClickDouble;  // after the second click
    Signal<UISlot*> onMouseEnter;
    Signal<UISlot*> onMouseExit;
    Signal<UISlot*> onDragStart;
    Signal<UISlot*> onDragEnd;
    Signal<UISlot*, UISlot*> onDragTo;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    bool active = true;
    bool selected = false;
    bool key_hover = false;

private:
    void OnPointerDown(const PointerEvent& event) override { OnDown(event.button); }
    void OnPointerUp(const PointerEvent& event) override { OnUp(event.position); }
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override { OnEnter(); }
    void OnPointerExit(const PointerEvent&) override { OnExit(); }

    bool IsInScrollingList() const;
    void Click();

    Ref<UISlotPanel> parent;
    bool is_holding = false;
    bool can_drag = false;
    bool is_dragging = false;
    bool can_click = false;  // the press still owes its click
    float holding_timer = 0;
    double double_click_until = 0;
};

}  // namespace Marrowvale
