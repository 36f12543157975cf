/*
 * Saves and loads by clicking through the pause menu and its save window, which OpenSaves opens
 * for both.
 */
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "interface/front/save_load_panel.h"
#include "play/support/playtest.h"

namespace Marrowvale {

void Playtest::OpenSaves() {
    Click(Label::Icon("bar/menu"));
    Click({"Save game", "保存游戏"});
}

void Playtest::SaveGame() {
    OpenSaves();
    Click(Label("Save", "保存").In(*SaveLoadPanel::Get()));
    Click(Label::Icon("ui/close").In(*SaveLoadPanel::Get()));
    Press(Key::Escape);
}

void Playtest::LoadGame() {
    // Refers to the game about to be replaced. It turns empty once that game is destroyed, which
    // is how the wait below notices the load.
    const Ref<TheGame> running = TheGame::Get();
    OpenSaves();
    Click(Label("Load", "读取").Beside(Label::Exactly(SaveData::GetLastSave())));
    Click(Label("Confirm", "确定").In(*SaveLoadPanel::Get()));
    WaitUntil("the game to load", [&] { return !running; });
    WaitFrames(3);
    CloseHelp();
}

}  // namespace Marrowvale
