#pragma once

#include "core/game/pause_reason.h"
#include "platform/base/signal.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

/// The controller of a colony scene: it brings back what was saved, runs the clock, holds pause and speed,
/// and saves and loads. The clock itself lives in the saved game.
class TheGame : public Component, public Singleton<TheGame> {
public:
    /// Set once a game has been entered, so that the start menu skips the intro.
    static constexpr std::string_view kIntroSeenKey = "happy_circle_open";
    static constexpr float kHoursPerDay = 24;

    /// The touch rules apply on every device, under mouse and keyboard too.
    static constexpr bool IsMobile() { return true; }

    /// False, with the running game left alone, when the file cannot be read or its scene does not exist.
    /// Otherwise the game is replaced at the end of the frame, together with the scene.
    static bool Load(const std::string& filename);
    static bool Load();
    /// Starts afresh in `scene`, likewise at the end of the frame. Writes no file.
    static bool NewGame(const std::string& filename, const std::string& scene);
    /// Begins this scene again, in the same game mode, as a game with a name that no save has yet.
    static bool NewGame();
    static void DeleteGame(const std::string& filename);
    static void GoToScene(const std::string& scene);

    /// False for a bad name or a failed write; the previous file is then as it was.
    bool Save(const std::string& filename);
    /// Under the current game's name, or beside it when that file holds another game now
    /// (`SaveData::NameToSaveUnder`): the name that the game then has tells which.
    bool Save();
    /// Fades to black, then goes to `scene`.
    void TransitionToScene(const std::string& scene);

    bool IsPaused() const { return paused || IsScriptPaused() || speed_multiplier < kSlowestSpeed; }
    /// The pause menu's pause.
    void Pause() { paused = true; }
    void Unpause() { paused = false; }
    /// The pause of a window or of the story. A window that closes lifts only its own, so play goes on
    /// only once nothing else holds it either.
    void PauseScript(PauseReason reason) { held_by |= Bit(reason); }
    void UnpauseScript(PauseReason reason) { held_by &= ~Bit(reason); }
    bool IsScriptPaused() const { return held_by != 0; }
    bool IsScriptPaused(PauseReason reason) const { return (held_by & Bit(reason)) != 0; }

    void SetGameSpeedMultiplier(float mult);
    float GetSpeedMultiplier() const { return speed_multiplier; }
    float GetGameTimeSpeedPerHour() const { return game_speed_per_hour; }
    float GetGameTimeSpeed() const { return game_speed_per_sec; }
    /// The game hours that this frame lasts while play runs: the factor on every rate per hour.
    float GetFrameHours() const;
    /// In game hours.
    float GetTimestamp() const;
    bool IsNight() const;

    Signal<std::string> beforeSave;
    Signal<> onStart;  // in the first update, when every object of the scene has started
    Signal<> onStartLoad;
    Signal<> onStartNewGame;
    Signal<> onNewDay;
    Signal<> onSpeedChange;  // for the speed buttons
    Signal<> onTransition;   // for the black fade
    static inline Signal<> afterLoad;
    static inline Signal<> afterNewGame;

    bool paused = false;
    float speed_multiplier = 1;
    float game_speed_per_hour = 1;
    float game_speed_per_sec = 0.002f;  // game hours in a real second

private:
    static constexpr float kSlowestSpeed = 0.001f;

    static constexpr std::uint32_t Bit(PauseReason reason) { return 1U << static_cast<unsigned>(reason); }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void AfterStart();
    void AdvanceClock();
    Routine GoToSceneAfterFade(std::string scene);

    std::uint32_t held_by = 0;  // a bit for each reason of `PauseScript`
    bool scene_transition = false;
    bool inited = false;
    int prev_day = 0;
};

}  // namespace Marrowvale
