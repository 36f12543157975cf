#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace Marrowvale {

class Text;

/// One choice out of a list that a click unfolds.
class Dropdown final : public Control {
public:
    void Describe(Fields& fields) override;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> labels);
    /// The index of the chosen option.
    int Value() const { return value; }
    /// Keeps it within the options, and raises `onValueChanged` if that changes it.
    void SetValue(int index);
    void SetValueSilently(int index);
    bool IsOpen() const { return popup->IsActiveSelf(); }

    Signal<int> onValueChanged;

private:
    void OnCreate() override { SetValueSilently(value); }
    void OnClicked() override;
    void OnFocusChanged(bool has_focus) override;

    void Open();
    void FillRows();

    Ref<Text> label;
    Ref<SceneObject> popup;
    Ref<SceneObject> row;  // the model of an option, itself switched off; a child "Mark" shows the choice
    std::vector<Ref<SceneObject>> rows;
    std::vector<std::string> options;
    int value = 0;
};

}  // namespace Marrowvale
