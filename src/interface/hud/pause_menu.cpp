#include "interface/hud/pause_menu.h"

#include "core/game/scene_nav.h"
#include "core/game/the_game.h"
#include "core/ui/warning_banner.h"
#include "interface/front/option_panel.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void PauseMenu::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("SettingPanel", SettingPanel);
    fields.Required("save_panel", save_panel);
    fields.Operation("OnClickSave", this, &PauseMenu::OnClickSave);
    fields.Operation("OnClickLoad", this, &PauseMenu::OnClickLoad);
    fields.Operation("OnClickNew", this, &PauseMenu::OnClickNew);
    fields.Operation("OnClickBack", this, &PauseMenu::OnClickBack);
    fields.Operation("OnClickSetting", this, &PauseMenu::OnClickSetting);
    fields.Operation("OnClickExitConfirm", this, &PauseMenu::OnClickExitConfirm);
    fields.Operation("OnClickExit", this, &PauseMenu::OnClickExit);
}

void PauseMenu::Show(bool instant) {
    UIPanel::Show(instant);
    TheGame::Get()->Pause();
}

void PauseMenu::Hide(bool instant) {
    UIPanel::Hide(instant);
    SettingPanel->Hide(false);
    save_panel->Hide(false);
    OptionPanel::HideAll();
    click_exit = false;
    TheGame::Get()->Unpause();
}

void PauseMenu::OnClickSave() {
    TheGame::Get()->Pause();
    save_panel->Show(false);
}

void PauseMenu::OnClickNew() {
    TheGame::Get()->Pause();
    TheGame::NewGame();
}

void PauseMenu::OnClickSetting() {
    SettingPanel->Show(false);
}

void PauseMenu::OnClickExit() {
    // The wish to save is spent either way, so that the player can still leave without.
    if (std::exchange(click_exit, false) && !TheGame::Get()->Save()) {
        WarningBanner::Announce(Localize("The game could not be saved.", "游戏未能保存。"));
        return;
    }
    SceneNav::GoTo(SceneNav::kStartScene);
}

}  // namespace Marrowvale
