#pragma once

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

/// One of a family of small windows of which at most one is open.
class OptionPanel final : public UIPanel, public Registered<OptionPanel> {
public:
    static void HideAll();

    void Describe(Fields& fields) override;

    /// Opens it in place of the others, or closes it if it was open.
    void OnOption();
};

}  // namespace Marrowvale
