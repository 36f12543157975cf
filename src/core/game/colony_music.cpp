/*
 * Hands the playlist of the game data to the audio service under the name "music", and does
 * nothing when there is no audio service or the playlist is empty.
 */
#include "core/game/colony_music.h"

#include "core/data/settings_data.h"
#include "core/services/the_audio.h"

namespace Marrowvale {

namespace {

constexpr int kRepeatsPerPiece = 3;

}  // namespace

void PlayColonyMusic() {
    const std::vector<AudioClip*>& playlist = GameData::Get()->music_playlist;
    if (TheAudio* audio = TheAudio::Get(); audio && !playlist.empty()) {
        audio->PlayMusic("music", playlist, false, TheAudio::kMusicVolume, TheAudio::kForever,
                         kRepeatsPerPiece, false);
    }
}

}  // namespace Marrowvale
