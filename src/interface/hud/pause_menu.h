#pragma once

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

/// The menu of a running game, which stands still while it is open.
class PauseMenu final : public UIPanel, public Singleton<PauseMenu> {
public:
    void Describe(Fields& fields) override;

    void Show(bool instant = false) override;
    void Hide(bool instant = false) override;

    void OnClickSave();
    void OnClickLoad() { OnClickSave(); }
    void OnClickNew();
    void OnClickBack() { Hide(false); }
    void OnClickSetting();
    /// Has the `OnClickExit` that follows save first.
    void OnClickExitConfirm() { click_exit = true; }
    /// Stays in the game when it was to be saved and could not be.
    void OnClickExit();

    Ref<UIPanel> SettingPanel;
    Ref<UIPanel> save_panel;

private:
    bool click_exit = false;
};

}  // namespace Marrowvale
