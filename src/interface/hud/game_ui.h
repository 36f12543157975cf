#pragma once

#include <optional>

#include "platform/scene/registered.h"

namespace Marrowvale {

class ProgressBar;
class Sprite;
class Text;

/// The top of a colony's HUD: the clock, the speed buttons and their keys, the countdown of tower defence,
/// and the environment meter, which also decides how many wells may be dug.
class GameUI final : public Component, public Singleton<GameUI> {
public:
    void Describe(Fields& fields) override;

    void OnClickSpeed0();
    void OnClickSpeed1() { ChooseSpeed(1); }
    void OnClickSpeed2() { ChooseSpeed(2); }
    void OnClickSpeed3() { ChooseSpeed(4); }
    /// Resumes at the speed chosen last.
    void TogglePause();
    void SetSpeedButtonImage();

    void UpdateTowerPattern();

    /// Takes the forest as it stands now for the whole forest.
    void InitEnvironment();
    void SetEnvironment();
    void SetProgressFill(float value, float lowThreshold, float valueMax);

    Ref<Text> day;
    Ref<Text> time;
    Ref<Text> multiplier;
    Ref<Text> paused;
    std::vector<Ref<SceneObject>> speedButtonsActiveBG;  // of the speeds 0, 1, 2 and 4

    Ref<SceneObject> tower_pattern;
    Ref<Text> count_down;
    Ref<Text> attack_times;
    Ref<Text> text;       // the countdown's caption
    Ref<Text> time_name;  // and its unit
    bool is_tower_pattern = false;

    Ref<Text> value_text;
    Ref<ProgressBar> progress;
    Sprite* high_sprite = nullptr;
    Sprite* MediumSprite = nullptr;
    Sprite* low_sprite = nullptr;
    int begin_wood_sum = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine FollowEnvironment();
    void ChooseSpeed(float mult);
    void ShowClock();
    void ReadSpeedKeys();
    int CountTrees();

    float prev_mult = 1;
    int trees = 0;
    std::optional<std::uint64_t> trees_revision;  // of the registry of nodes, when `trees` was counted
};

}  // namespace Marrowvale
