/*
 * Pauses the game while the menu is shown and handles the way out to the start scene.
 * `OnClickExitConfirm` arms `click_exit`, and the next `OnClickExit` spends it: unarmed, it leaves
 * at once; armed, it saves under the name of the loaded file, or asks first if that name holds
 * another game. Both answers to the question end in `SaveAndLeave`.
 */
#include "interface/hud/pause_menu.h"

#include <fmt/core.h>

#include "core/game/scene_nav.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/ui/warning_banner.h"
#include "interface/front/option_panel.h"
#include "platform/resource/fields.h"
#include "platform/ui/text.h"

namespace Marrowvale {

void PauseMenu::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("SettingPanel", SettingPanel);
    fields.Required("save_panel", save_panel);
    fields.Required("clash", clash);
    fields.Required("clash_words", clash_words);
    fields.Operation("OnClickSave", this, &PauseMenu::OnClickSave);
    fields.Operation("OnClickLoad", this, &PauseMenu::OnClickLoad);
    fields.Operation("OnClickNew", this, &PauseMenu::OnClickNew);
    fields.Operation("OnClickBack", this, &PauseMenu::OnClickBack);
    fields.Operation("OnClickSetting", this, &PauseMenu::OnClickSetting);
    fields.Operation("OnClickExitConfirm", this, &PauseMenu::OnClickExitConfirm);
    fields.Operation("OnClickExit", this, &PauseMenu::OnClickExit);
    fields.Operation("OnClickKeepBoth", this, &PauseMenu::OnClickKeepBoth);
    fields.Operation("OnClickSaveOver", this, &PauseMenu::OnClickSaveOver);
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
    // A wish to save that was never acted on ends with the menu. Kept, it would make a later exit
    // save unasked.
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
    if (!std::exchange(click_exit, false)) return SceneNav::GoTo(SceneNav::kStartScene);
    const std::string& name = SaveData::file_loaded;
    // When the name does not hold another game, no question is needed and the game is saved under
    // it directly.
    if (!SaveData::HoldsAnotherGame(name)) return SaveAndLeave(name);
    // The text is chosen at run time, so its placeholders can't be checked when compiling, hence
    // `fmt::runtime`. Both languages must take the same two arguments in the same order: the
    // loaded file's name, then the free one.
    clash_words->SetText(
        fmt::format(fmt::runtime(Localize("“{}” holds another game now, which saving would "
                                          "replace. Keep both, saving this one as “{}”?",
                                          "“{}”中现在是另一局游戏，保存会覆盖它。要两局都保留，"
                                          "把本局存为“{}”吗？")),
                    name, SaveData::FreeNameBeside(name)));
    OptionPanel::HideAll();
    clash->Show(false);
}

// Whatever has taken the name since the question was asked is kept too.
void PauseMenu::OnClickKeepBoth() {
    SaveAndLeave(SaveData::NameToSaveUnder());
}

void PauseMenu::OnClickSaveOver() {
    SaveAndLeave(SaveData::file_loaded);
}

// Leaves only once the save has succeeded. After a failure the player stays in the game, and since
// `click_exit` is already spent, the next `OnClickExit` leaves without saving unless
// `OnClickExitConfirm` comes before it again.
void PauseMenu::SaveAndLeave(const std::string& name) {
    if (!TheGame::Get()->Save(name)) {
        WarningBanner::Announce(Localize("The game could not be saved.", "游戏未能保存。"));
        return;
    }
    SceneNav::GoTo(SceneNav::kStartScene);
}

}  // namespace Marrowvale
