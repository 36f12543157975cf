#pragma once

#include "platform/ui/control.h"
#include "platform/ui/hold_repeat.h"

namespace Marrowvale {

/// Raises `onClick` when a left press on it ends on it.
///
/// One that repeats clicks as the press begins, and again and again while it is held on it, in the rhythm of
/// `HoldRepeat`; the release then adds no click of its own.
class Button final : public Control {
public:
    void Describe(Fields& fields) override;

    /// As a click by the pointer would, if it can be used.
    void Click();

    Signal<> onClick;
    bool repeat = false;

private:
    void OnClicked() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnUpdate() override;
    void OnDisable() override;

    HoldRepeat rhythm;
    bool holding = false;   // a press that may repeat
    bool repeated = false;  // the press under way has clicked already
};

/// A switch that each click flips.
class Toggle final : public Control {
public:
    void Describe(Fields& fields) override;

    bool IsOn() const { return on; }
    /// Raises `onValueChanged` if that changes it.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    Signal<bool> onValueChanged;

private:
    void OnCreate() override { SetOnSilently(on); }
    void OnClicked() override { SetOn(!on); }

    Ref<SceneObject> mark;  // active while it is on
    bool on = false;
};

}  // namespace Marrowvale
