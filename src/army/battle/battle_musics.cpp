/*
 * Picks the music from the balance of forces that the battle manager keeps. After a first wait,
 * FollowAdvantage compares that balance with two thresholds at a steady interval and asks for a
 * mode. Loops and finales alike pass through Play, which turns to the audio service only when the
 * mode changes. The victory and defeat signals bring in the finale and set `stop`, which ends the
 * polling.
 */
#include "army/battle/battle_musics.h"

#include "army/battle/battle_manager.h"
#include "army/map/army_manager.h"
#include "core/services/the_audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/resource/fields.h"

namespace Marrowvale {
namespace {

constexpr float kFirstCheck = 10;  // seconds
constexpr float kCheckInterval = 5;
constexpr float kFinaleVolume = 1;

}  // namespace

void BattleMusics::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("start", start);
    fields("beginFight", beginFight);
    fields("fighting", fighting);
    fields("positive", positive);
    fields("negative", negative);
    fields("victory", victory);
    fields("defeat", defeat);
    fields("channel", channel);
    fields("positiveThreshold", positiveThreshold);
    fields("negativeThreshold", negativeThreshold);
    fields("battleManager", battleManager);
}

void BattleMusics::OnCreate() {
    if (!battleManager) battleManager = GetComponent<BattleManager>();
}

void BattleMusics::OnEnable() {
    if (!battleManager) return;
    battleManager->OnVictory.Connect(this, &BattleMusics::Victory);
    battleManager->OnDefeat.Connect(this, &BattleMusics::Defeat);
}

void BattleMusics::OnStart() {
    ArmyManager::isConquer ? BeginFighting() : StartMusic();
    StartRoutine(FollowAdvantage());
}

void BattleMusics::OnDisable() {
    StopAllRoutines();
    if (TheAudio* audio = TheAudio::Get()) audio->StopMusic(channel);
    if (!battleManager) return;
    battleManager->OnVictory.Disconnect(this);
    battleManager->OnDefeat.Disconnect(this);
}

void BattleMusics::Loop(PlayMode mode, const Clips& clips) {
    Play(mode, clips, TheAudio::kMusicVolume, TheAudio::kForever);
}

// The outcome signals come in every frame that the outcome holds; the mode check in Play keeps the
// finale from starting over each time.
void BattleMusics::Conclude(PlayMode mode, const Clips& clips) {
    Play(mode, clips, kFinaleVolume, 1);
    stop = true;
}

void BattleMusics::Play(PlayMode mode, const Clips& clips, float volume, int rounds) {
    // The new mode is stored even when there is no audio service, so a request is not tried again
    // while that mode lasts.
    if (std::exchange(PlayingMode, mode) == mode) return;
    if (TheAudio* audio = TheAudio::Get()) audio->PlayMusic(channel, clips, true, volume, rounds, 1, true);
}

Routine BattleMusics::FollowAdvantage() {
    co_await Wait::Seconds(kFirstCheck);
    // If the battle is decided during the first wait, the balance is not compared at all.
    while (!stop && battleManager) {
        if (battleManager->advantage >= positiveThreshold) {
            Superior();
        } else if (battleManager->advantage < negativeThreshold) {
            Inferior();
        } else {
            Fighting();
        }
        co_await Wait::Seconds(kCheckInterval);
    }
}

}  // namespace Marrowvale
