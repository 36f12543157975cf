#pragma once

#include "platform/base/signal.h"
#include "platform/ui/pointer.h"
#include "platform/ui/widget.h"

namespace Marrowvale {

/// What buttons, toggles, sliders, drop-downs and input fields share: they light up under the pointer, darken
/// while pressed, and turn grey when they cannot be used.
class Control : public WidgetPart, public HoverListener, public PressListener {
public:
    /// Raised ahead of a click on any control: the place to make a sound.
    static Signal<Control*> onAnyClick;

    /// The control that holds the keyboard or an open list. A press anywhere outside it ends that.
    static Control* Focused();
    static void SetFocused(Control* control);

    void Describe(Fields& fields) override;

    /// Its own switch; a `CanvasGroup` above it may disarm it as well.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);
    bool CanBeUsed() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    /// A left press on it is held, and the pointer is still over it.
    bool IsHeldDown() const { return pressed && hovered; }

private:
    virtual void OnClicked() {}
    virtual void OnFocusChanged(bool /*has_focus*/) {}

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void RefreshLook();

    bool interactable = true;
    bool hovered = false;
    bool pressed = false;
};

}  // namespace Marrowvale
