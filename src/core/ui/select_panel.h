#pragma once

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Selectable;

/// The base of the windows that describe the selected object. One hides itself once its object is gone or no
/// longer selected, so an heir's update tests `IsVisible()` after the base step before it reads `select`.
class SelectPanel : public UIPanel, public Registered<SelectPanel> {
public:
    /// Opens the panel of highest priority that accepts the object; the one created first wins a tie.
    static void Show(Selectable* select);
    static void HideAll();

    void Describe(Fields& fields) override;

    using UIPanel::Show;
    void ShowSelectable(Selectable* selectable);
    /// Lets go of the object too.
    void OnClickClose();
    /// Asks for confirmation first.
    virtual void OnClickDestroy();
    virtual void OnClickQuickDestroy();

    virtual int GetPriority() const { return 0; }
    virtual bool IsShowable(Selectable* /*select*/) const { return true; }

    static inline Signal<Selectable*> onAskDestroy;  // for the confirmation window

protected:
    void OnUpdate() override;

    Ref<Selectable> select;
};

}  // namespace Marrowvale
