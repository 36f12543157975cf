#pragma once

#include "core/game/game_pattern.h"
#include "core/ui/ui_panel.h"

namespace Marrowvale {

/// What the buttons of the start menu do.
class StartMenuPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes up the game as it was last saved. Without a playable save, it stays on the menu, which then
    /// offers it no longer.
    void OnButtonContinue();
    void OnButtonNewGame() { GamePatternPanel->Show(false); }
    void OnButtonLoad() {}
    void OnButtonSetting() { SettingPanel->Show(false); }
    void OnButtonCustomBattle();
    void OnButtonExit();

    Ref<UIPanel> SettingPanel;
    Ref<UIPanel> GamePatternPanel;
    Ref<SceneObject> ButtonContinue;  // switched on when a saved game can be taken up
    Ref<SceneObject> no_folder;  // says that nothing can be saved, when there is nowhere that may be written
    std::string CustomBattleScene = "Battle_Test";
    std::string CustomBattleSceneMobile = "Battle_Test";

private:
    void OnCreate() override;
    void OnEnable() override;
    /// The back key closes the settings or the choice on top.
    void OnUpdate() override;

    bool told_of_lost_name = false;
};

/// The choice of mode with which a new game begins. It makes a fresh game current and asks for its city.
class GamePatternPanel final : public UIPanel {
public:
    void Describe(Fields& fields) override;

    void OnButtonFreePattern() { Choose(Marrowvale::GamePattern::FreePattern); }
    void OnButtonTowerDefensePattern() { Choose(Marrowvale::GamePattern::TowerDefensePattern); }
    void OnButtonEconomicVictoryPattern() { Choose(Marrowvale::GamePattern::CivilizationAchievementPattern); }
    void OnButtonTradeTycoonPattern() { Choose(Marrowvale::GamePattern::TradeTycoonPattern); }

    static inline Marrowvale::GamePattern GamePattern{};  // the one chosen last
    Ref<UIPanel> MapPanel;

private:
    void Choose(Marrowvale::GamePattern mode);
};

}  // namespace Marrowvale
