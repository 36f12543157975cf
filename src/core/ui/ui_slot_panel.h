#pragma once

#include "core/ui/ui_panel.h"
#include "core/ui/ui_slot.h"

namespace Marrowvale {

/// The base of the windows built on a fixed row of slots. It numbers them, passes on what happens to them,
/// and calls `RefreshPanel` at short intervals while it shows.
class UISlotPanel : public UIPanel, public Registered<UISlotPanel> {
public:
    static void UnfocusAll();
    static UISlotPanel* GetFocusedPanel();

    void Describe(Fields& fields) override;

    virtual void RefreshPanel() {}
    void SlowUpdate() { RefreshPanel(); }

    UISlot* GetSlot(int index) const;
    UISlot* GetSelectSlot() const { return GetSlot(selection_index); }
    UISlot* GetDragSlot() const;
    int CountActiveSlots() const;
    bool IsSelectedValid() const;
    bool IsSelectedInvisible() const;

    /// Takes the keyboard from every other slot window.
    void Focus();

    float refresh_rate = 0.1f;  // seconds
    std::vector<Ref<UISlot>> slots;
    Signal<UISlot*> onClickSlot;
    Signal<UISlot*> onRightClickSlot;
    Signal<UISlot*> onLongClickSlot;
    Signal<UISlot*> onDoubleClickSlot;
    Signal<UISlot*> onDragStart;
    Signal<UISlot*> onDragEnd;
    Signal<UISlot*, UISlot*> onDragTo;  // from the first to the second
    int selection_index = 0;
    bool unfocus_when_out = false;
    bool focused = false;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    template <class... Args>
    void Forward(Signal<Args...>& from, const Signal<Args...>& to) {
        from.Connect(this, [&to](Args... args) { to.Emit(args...); });
    }

    float timer = 0;
};

}  // namespace Marrowvale
