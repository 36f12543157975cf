#include "core/game/the_game.h"

#include "army/map/army_manager.h"
#include "core/data/settings_data.h"
#include "core/game/game_pattern.h"
#include "core/game/saved_objects.h"
#include "core/game/scene_nav.h"
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/services/the_audio.h"
#include "core/services/the_camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Marrowvale {

namespace {

constexpr float kSecondsPerHour = 3600;
constexpr float kDawn = 6;
constexpr float kDusk = 18;
constexpr float kStartedPlayTime = 0.01f;  // enough that the game never counts as new again
constexpr float kFadeSeconds = 1;
constexpr int kRepeatsPerPiece = 3;

bool BeginGame(const std::string& filename, const std::string& scene, std::optional<int> mode) {
    if (!SaveSystem::IsValidFilename(filename) || !SceneNav::CheckSceneExists(scene)) return false;
    return Scene::Load(scene, [filename, mode] {
        SaveData& fresh = SaveData::NewGame(filename);
        if (mode) fresh.SetCustomInt(kGamePatternKey, *mode);
        ArmyManager::ForgetExpedition();
        TheGame::afterNewGame.Emit();
    });
}

}  // namespace

// The old scene still runs to the end of this frame and writes to the current game as it goes. So the games
// change places only between the scenes.
bool TheGame::Load(const std::string& filename) {
    const std::shared_ptr<SaveData> loaded = SaveSystem::LoadFile(filename);
    if (!loaded || !SceneNav::CheckSceneExists(loaded->current_scene)) return false;
    return Scene::Load(loaded->current_scene, [filename, loaded] {
        SaveData::MakeCurrent(filename, loaded);
        ArmyManager::ForgetExpedition();
        ArmyManager::originCity = nullptr;  // the loaded game names its own
        afterLoad.Emit();
    });
}

bool TheGame::Load() {
    return Load(SaveData::GetLastSave());
}

bool TheGame::NewGame(const std::string& filename, const std::string& scene) {
    return BeginGame(filename, scene, std::nullopt);
}

// The game that is left may be the one in the last-used file, which a save of the new one must not replace.
bool TheGame::NewGame() {
    const SaveData* old = SaveData::Get();
    const auto mode = old ? std::optional(old->GetCustomInt(kGamePatternKey)) : std::nullopt;
    return BeginGame(SaveData::UnusedName(), SceneNav::GetCurrentScene(), mode);
}

void TheGame::DeleteGame(const std::string& filename) {
    SaveData::Delete(filename);
}

void TheGame::GoToScene(const std::string& scene) {
    if (scene.empty()) return;
    if (SaveData* save = SaveData::Get()) save->current_scene = scene;
    SceneNav::GoTo(scene);
}

bool TheGame::Save(const std::string& filename) {
    if (!SaveSystem::IsValidFilename(filename)) return false;
    SaveData& save = *SaveData::Get();
    save.current_scene = SceneNav::GetCurrentScene();
    if (const TheCamera* camera = TheCamera::Get()) {
        save.camera_pos = camera->Position();
        save.camera_rot = camera->Object().Rotation();
    }
    beforeSave.Emit(filename);
    return SaveData::Save(filename);
}

// Not the name stored in the game: a renamed file must not write over the one it was copied from. Nor the
// game's own file, once another game has taken it, which nobody is here to be asked about.
bool TheGame::Save() {
    return Save(SaveData::NameToSaveUnder());
}

void TheGame::TransitionToScene(const std::string& scene) {
    if (scene_transition || !SceneNav::CheckSceneExists(scene)) return;
    scene_transition = true;
    StartRoutine(GoToSceneAfterFade(scene));
}

Routine TheGame::GoToSceneAfterFade(std::string scene) {
    onTransition.Emit();
    co_await Wait::Seconds(kFadeSeconds);
    GoToScene(scene);
}

void TheGame::SetGameSpeedMultiplier(float mult) {
    speed_multiplier = mult;
    onSpeedChange.Emit();
}

float TheGame::GetFrameHours() const {
    return game_speed_per_sec * Time::Delta();
}

float TheGame::GetTimestamp() const {
    const SaveData& save = *SaveData::Get();
    return static_cast<float>(save.day) * kHoursPerDay + save.day_time;
}

bool TheGame::IsNight() const {
    const float hour = SaveData::Get()->day_time;
    return hour >= kDusk || hour < kDawn;
}

void TheGame::OnCreate() {
    SaveData::LoadLast();
}

void TheGame::OnStart() {
    SaveData& save = *SaveData::Get();
    save.SetCustomInt(kIntroSeenKey, 1);
    prev_day = save.day;
    if (TheCamera* camera = TheCamera::Get()) camera->AdoptPose(save.camera_pos, save.camera_rot);
    RestoreSavedObjects(save);
    ArmyManager::ReconcileOriginCity(save);
    save.current_scene = SceneNav::GetCurrentScene();
}

void TheGame::OnUpdate() {
    if (!inited) AfterStart();
    if (!IsPaused()) AdvanceClock();
}

void TheGame::AfterStart() {
    inited = true;
    onStart.Emit();
    if (SaveData& save = *SaveData::Get(); save.IsNewGame()) {
        save.play_time = kStartedPlayTime;
        onStartNewGame.Emit();
    } else {
        onStartLoad.Emit();
    }
    if (ArmyManager* army = ArmyManager::Get()) army->OnBackColony();

    const std::vector<AudioClip*>& playlist = GameData::Get()->music_playlist;
    if (TheAudio* audio = TheAudio::Get(); audio && !playlist.empty()) {
        audio->PlayMusic("music", playlist, false, TheAudio::kMusicVolume, TheAudio::kForever,
                         kRepeatsPerPiece, false);
    }
}

void TheGame::AdvanceClock() {
    game_speed_per_hour = speed_multiplier * GameData::Get()->game_speed;
    game_speed_per_sec = game_speed_per_hour / kSecondsPerHour;

    SaveData& save = *SaveData::Get();
    save.day_time += GetFrameHours();
    if (save.day_time >= kHoursPerDay) {
        save.day = SaturatingAdd(save.day, 1);
        save.day_time = 0;
    }
    save.play_time += Time::Delta();

    if (save.day > prev_day) {
        prev_day = save.day;
        onNewDay.Emit();
    }
}

}  // namespace Marrowvale
