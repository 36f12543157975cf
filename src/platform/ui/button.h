#pragma once

#include "platform/ui/control.h"

namespace Marrowvale {

/// Raises `onClick` when a left press on it ends on it.
class Button final : public Control {
public:
    void Describe(Fields& fields) override;

    Signal<> onClick;

private:
    void OnClicked() override { onClick.Emit(); }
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
