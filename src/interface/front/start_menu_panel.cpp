#include "interface/front/start_menu_panel.h"

#include <fmt/core.h>

#include "army/map/army_manager.h"
#include "core/game/scene_nav.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/ui/back_key_closes.h"
#include "core/ui/warning_banner.h"
#include "interface/front/loading.h"
#include "interface/front/save_load_panel.h"
#include "platform/base/language.h"
#include "platform/base/log.h"
#include "platform/base/reset.h"
#include "platform/base/text.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/resource/fields.h"
#include "platform/storage/user_folder.h"

namespace Marrowvale {

namespace {

const ResetHook kReset([] { GamePatternPanel::GamePattern = {}; });

void NoteIntroSeen(bool seen) {
    if (SaveData* save = SaveData::Get()) save->SetCustomInt(TheGame::kIntroSeenKey, seen ? 1 : 0);
}

/// The longest name that a note shows whole.
constexpr std::size_t kLongestShownName = 32;

/// What the player is told when the game saved last could not be taken up, and another is.
std::string TellOfTheStandIn(const SaveData::Latest& latest) {
    if (latest.passed_over.empty()) return {};
    return fmt::format(
        fmt::runtime(Localize("The last save, “{}”, could not be read, so “{}” was loaded instead.",
                              "无法读取上次的存档“{}”，因此读取了“{}”。")),
        Elide(latest.passed_over, kLongestShownName), Elide(latest.name, kLongestShownName));
}

/// What the player is told when no game could be taken up at all.
std::string TellOfNoGame(const SaveData::Latest& latest) {
    if (latest.passed_over.empty())
        return Localize("The last saved game could not be loaded.", "无法读取上次的存档。");
    return fmt::format(
        fmt::runtime(Localize("The last save, “{}”, could not be read, and no other game can be taken up.",
                              "无法读取上次的存档“{}”，也没有其他可以继续的存档。")),
        Elide(latest.passed_over, kLongestShownName));
}

}  // namespace

void StartMenuPanel::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("SettingPanel", SettingPanel);
    fields.Required("GamePatternPanel", GamePatternPanel);
    fields.Required("ButtonContinue", ButtonContinue);
    fields("no_folder", no_folder);
    fields("CustomBattleScene", CustomBattleScene);
    fields("CustomBattleSceneMobile", CustomBattleSceneMobile);
    fields.Operation("OnButtonContinue", this, &StartMenuPanel::OnButtonContinue);
    fields.Operation("OnButtonNewGame", this, &StartMenuPanel::OnButtonNewGame);
    fields.Operation("OnButtonLoad", this, &StartMenuPanel::OnButtonLoad);
    fields.Operation("OnButtonSetting", this, &StartMenuPanel::OnButtonSetting);
    fields.Operation("OnButtonCustomBattle", this, &StartMenuPanel::OnButtonCustomBattle);
    fields.Operation("OnButtonExit", this, &StartMenuPanel::OnButtonExit);
}

// Always from the file: the game still in memory may have been left without saving, or never had a scene.
void StartMenuPanel::OnButtonContinue() {
    const SaveData::Latest latest = SaveData::ReadLatest();
    if (!latest.game) {
        Log::Warning("There is no game to continue in " + SaveData::GetLastSave());
        // Every save has gone or gone bad since the menu offered one.
        ButtonContinue->SetActive(false);
        WarningBanner::Announce(TellOfNoGame(latest));
        return;
    }
    SaveData::MakeCurrent(latest.name, latest.game);
    ArmyManager::ForgetExpedition();
    // Said while the game loads, and again once it has come up.
    const std::string stand_in = TellOfTheStandIn(latest);
    if (Loading::Open(latest.game->current_scene, stand_in) && !stand_in.empty())
        WarningBanner::AnnounceInNextScene(stand_in);
}

void StartMenuPanel::OnButtonCustomBattle() {
    CustomBattleScene = CustomBattleSceneMobile;
    NoteIntroSeen(true);
    if (!CustomBattleScene.empty()) Loading::Open(CustomBattleScene);
}

void StartMenuPanel::OnButtonExit() {
    NoteIntroSeen(false);
    Application::Quit();
}

void StartMenuPanel::OnCreate() {
    if (SaveData::ReadLatest(false).game) ButtonContinue->SetActive(true);
}

void StartMenuPanel::OnEnable() {
    Cursor::SetVisible(true);
    Cursor::SetLocked(false);
    if (no_folder) no_folder->SetActive(!UserFolder::IsWritable());
}

void StartMenuPanel::OnUpdate() {
    // A save made on the way out, whose warning went with the scene that it was made in.
    if (!told_of_lost_name && SaveSystem::IsLastNameLost()) SaveLoadPanel::TellOfTheLostName();
    told_of_lost_name = true;
    if (Input::WasPressed(Key::Escape)) BackKeyCloses::CloseLatest();
}

void GamePatternPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("MapPanel", MapPanel);
    fields.Operation("OnButtonFreePattern", this, &GamePatternPanel::OnButtonFreePattern);
    fields.Operation("OnButtonTowerDefensePattern", this, &GamePatternPanel::OnButtonTowerDefensePattern);
    fields.Operation("OnButtonEconomicVictoryPattern", this,
                     &GamePatternPanel::OnButtonEconomicVictoryPattern);
    fields.Operation("OnButtonTradeTycoonPattern", this, &GamePatternPanel::OnButtonTradeTycoonPattern);
}

void GamePatternPanel::Choose(Marrowvale::GamePattern mode) {
    GamePattern = mode;
    SaveData::NewGame().SetCustomInt(kGamePatternKey, static_cast<int>(mode));
    ArmyManager::ForgetExpedition();
    Hide(false);
    MapPanel->Show(false);
}

}  // namespace Marrowvale
