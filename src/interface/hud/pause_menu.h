#pragma once

#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Text;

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
    /// Stays in the game when it was to be saved and could not be. When its file holds another game now,
    /// it asks first whether to keep both or to save over that one.
    void OnClickExit();
    void OnClickKeepBoth();
    void OnClickSaveOver();

    Ref<UIPanel> SettingPanel;
    Ref<UIPanel> save_panel;
    Ref<UIPanel> clash;  // the question when the game's file holds another game
    Ref<Text> clash_words;

private:
    void SaveAndLeave(const std::string& name);

    bool click_exit = false;
};

}  // namespace Marrowvale
