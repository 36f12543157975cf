#pragma once

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Button;
class InputField;

/// The debug window: it puts any item into the colony's stock, or with a negative count takes it out.
class CheatPanel final : public UIPanel, public Singleton<CheatPanel> {
public:
    void Describe(Fields& fields) override;

    void Show(bool instant = false) override;
    /// Does nothing for an unknown id, or a count that is no whole number.
    void OnClickConfirm();

    Ref<InputField> inputId;
    Ref<InputField> inputNum;
    Ref<Button> confirmBtn;

private:
    void OnCreate() override;
};

}  // namespace Marrowvale
