#pragma once

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Text;

/// The black that a scene fades in from and out to, with room for a line of text.
class BlackPanel final : public UIPanel, public Singleton<BlackPanel> {
public:
    void Describe(Fields& fields) override;

    void ShowText(std::string_view words, bool instant = false);
    void Hide(bool instant = false) override;

    Ref<Text> text;

private:
    void OnCreate() override;

    void SetText(std::string_view words);
};

}  // namespace Marrowvale
