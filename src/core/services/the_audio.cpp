/*
 * Plays effects and music on named channels, each with an audio source that is created on first
 * use. Effects go straight to their source, while a music channel may also have a playlist
 * routine, which picks the clips, and a fade routine, which swaps them. A new request has to stop
 * whichever of these would go on changing the source. The requested volume is kept by channel name
 * and multiplied by the player's saved setting, and the master volume is applied at the listener.
 */
#include "core/services/the_audio.h"

#include "core/save/save_data.h"
#include "core/services/the_camera.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Marrowvale {
namespace {

constexpr float kMusicFadeTime = 2;
// With the ranges below, a share of 0.02 is reached at distance 39.4; from there on no sound is
// started.
constexpr float kFaintestShare = 0.02f;
constexpr float kWorldVolume = 0.5f;
constexpr float kWorldRangeMin = 10;
constexpr float kWorldRangeMax = 40;

float Saved(float SaveData::*volume) {
    // Without save data the setting counts as full volume.
    return SaveData::Get() ? SaveData::Get()->*volume : 1;
}

float DistanceFromCamera(Vector3 position) {
    const Camera* camera = TheCamera::Get() ? TheCamera::GetCamera() : Camera::Main();
    // Without a camera the distance is 0, as if the sound were right at the listener.
    return camera ? Distance(camera->Position(), position) : 0;
}

// Fades out what is playing, swaps the clip and fades in, each phase lasting `seconds`. The source
// may be destroyed during a wait, so it is tested again after each one. With `seconds` at 0 both
// loops are skipped and nothing is divided by it.
Routine Fade(Ref<AudioSource> source, AudioClip* next, float volume, float seconds) {
    if (source->IsPlaying()) {
        const float from = source->Volume();
        for (float time = 0; source && time < seconds; time += Time::Delta()) {
            source->SetVolume(from * (1 - time / seconds));
            co_await Wait::NextFrame();
        }
    }
    if (!source) co_return;
    source->SetVolume(0);
    source->SetClip(next);
    source->Play();
    for (float time = 0; source && time < seconds; time += Time::Delta()) {
        source->SetVolume(volume * time / seconds);
        co_await Wait::NextFrame();
    }
    // The loop ends short of the full volume: with half-second frames and a fade of 2, its last
    // step sets only three quarters.
    if (source) source->SetVolume(volume);
}

}  // namespace

struct TheAudio::Playlist {
    std::vector<AudioClip*> clips;
    bool random;
    float volume;
    // A negative number plays on without end.
    int passes;
    std::size_t repeats;
    bool fade;
};

void TheAudio::SFX(const std::string& channel, AudioClip* audio, float volume) {
    if (Get()) Get()->PlaySFX(channel, audio, volume, true);
}

void TheAudio::SFX3D(const std::string& channel, AudioClip* audio, Vector3 pos) {
    // Without priority, a world sound is dropped while its channel is still playing.
    if (Get()) Get()->PlaySFX3D(channel, audio, pos, kWorldVolume, kWorldRangeMin, kWorldRangeMax, false);
}

void TheAudio::Music(const std::string& channel, AudioClip* audio, float volume) {
    if (Get()) Get()->PlayMusic(channel, audio, volume, true, false);
}

void TheAudio::Stop(const std::string& channel) {
    if (Get()) Get()->StopMusic(channel);
}

void TheAudio::OnStart() {
    if (SaveData::Get()) SetVolume(SaveData::Get()->master_volume);
}

void TheAudio::PlaySFX(const std::string& channel, AudioClip* sound, float vol, bool priority) {
    if (channel.empty() || !sound) return;
    // Kept without the saved setting, so that `RefreshVolume` can apply a changed one.
    channels_volume[channel] = vol;
    Ref<AudioSource>& source = channels_sfx[channel];
    if (!source) source = CreateChannel(channel, AudioSource::kDefaultPriority);
    if (!priority && source->IsPlaying()) return;
    source->SetClip(sound);
    source->SetVolume(Saved(&SaveData::sfx_volume) * vol);
    source->Play();
}

void TheAudio::PlaySFX3D(const std::string& channel, AudioClip* sound, Vector3 pos, float vol,
                         float range_min, float range_max, bool priority) {
    const float distance = DistanceFromCamera(pos);
    // At distance 25 in a range of 10 to 40 the share is 0.5, so a volume of 0.5 is played at
    // 0.25.
    const float share = distance > range_max ? 0 : 1 - InverseLerp(range_min, range_max, distance);
    if (share > kFaintestShare) PlaySFX(channel, sound, share * vol, priority);
}

void TheAudio::PlayMusic(const std::string& channel, AudioClip* music, float vol, bool loop, bool fadeOutIn) {
    if (channel.empty() || !music) return;
    MusicChannel& target = OpenMusicChannel(channel, vol);
    // Has to be read before the stop, after which it could not be told that a playlist was there.
    const bool had_playlist = target.playlist.IsRunning();
    target.playlist.Stop();

    // While a fade runs the source may still hold the outgoing clip, so the fade's target is the
    // one to compare. Asking again for the music that is fading in therefore doesn't restart it.
    const AudioClip* current = target.fade.IsRunning() ? target.fading_to : target.source->Clip();
    const bool goes_on = target.source->IsPlaying() && current == music;
    // A clip taken over from a playlist has nothing to follow it any more, so it needs the loop flag.
    if (!goes_on || had_playlist) target.source->SetLoop(loop);
    if (!goes_on) StartClip(target, music, Saved(&SaveData::music_volume) * vol, fadeOutIn);
}

void TheAudio::PlayMusic(const std::string& channel, const std::vector<AudioClip*>& musics, bool random,
                         float vol, int maxLoopTimes, int loopTimesEveryClip, bool fadeOutIn) {
    if (channel.empty()) return;
    MusicChannel& target = OpenMusicChannel(channel, vol);
    Playlist list{.clips = musics,
                  .random = random,
                  .volume = Saved(&SaveData::music_volume) * vol,
                  .passes = maxLoopTimes,
                  .repeats = static_cast<std::size_t>(std::max(1, loopTimesEveryClip)),
                  .fade = fadeOutIn};
    std::erase(list.clips, nullptr);
    // Tested before the stop below, so a list with nothing to play leaves the present music alone.
    if (list.passes == 0 || list.clips.empty()) return;

    target.playlist.Stop();
    // The playlist times each clip itself; a loop flag left from single music would make the
    // source repeat on its own.
    target.source->SetLoop(false);
    target.playlist = StartRoutine(RunPlaylist(channel, std::move(list)));
}

Routine TheAudio::RunPlaylist(std::string channel, Playlist list) {
    // A random pass is a single draw and ignores `repeats`. In order, 3 clips with 2 repeats make
    // 6 steps, and step / 2 picks clips 0, 0, 1, 1, 2, 2.
    const std::size_t steps = list.random ? 1 : list.clips.size() * list.repeats;
    for (int pass = 0; list.passes < 0 || pass < list.passes; ++pass) {
        for (std::size_t step = 0; step < steps; ++step) {
            AudioClip* clip =
                list.random ? Random::Shared().Pick(list.clips) : list.clips[step / list.repeats];
            StartClip(channels_music[channel], clip, list.volume, list.fade);
            // Counted from the start of the fade, not of the clip. A 60-second clip that waits 2
            // seconds for the previous one to fade out begins its own fade-out at 58 and falls
            // silent about as it ends.
            co_await Wait::Seconds(clip->Length());
        }
    }
}

void TheAudio::StartClip(MusicChannel& channel, AudioClip* clip, float volume, bool fade) {
    if (fade) {
        TranslatePlay(channel.source, clip, volume, kMusicFadeTime);
        return;
    }
    // A fade left running would go on setting the volume and might still swap in its own clip.
    channel.fade.Stop();
    channel.source->SetClip(clip);
    channel.source->SetVolume(volume);
    channel.source->Play();
}

void TheAudio::StopMusic(const std::string& channel) {
    // Indexing the map with an unknown name would add an empty channel.
    if (!DoesMusicChannelExist(channel)) return;
    MusicChannel& target = channels_music[channel];
    target.playlist.Stop();
    target.fade.Stop();
    if (target.source) target.source->Stop();
}

void TheAudio::TranslatePlay(AudioSource* source, AudioClip* sound, float volume, float fadeTime) {
    if (!source || !sound) return;
    // A negative time counts as 0, which swaps the clip without a fade.
    const RoutineHandle fade = StartRoutine(Fade(source, sound, volume, std::max(0.0f, fadeTime)));
    for (auto entry = channels_music.begin(); entry != channels_music.end(); ++entry) {
        MusicChannel& channel = entry.value();
        // Only a source that belongs to a music channel has its fade recorded, replacing the
        // earlier one so that two never set the same volume. A fade on another source runs without
        // a handle here.
        if (channel.source != source) continue;
        channel.fade.Stop();
        channel.fade = fade;
        channel.fading_to = sound;
    }
}

void TheAudio::SetVolume(float volume) {
    AudioListener::SetVolume(volume);
}

void TheAudio::RefreshVolume() {
    SetVolume(Saved(&SaveData::master_volume));
    for (const auto& [name, source] : channels_sfx) {
        // A requested 0.8 with a saved setting of 0.5 gives 0.4.
        source->SetVolume(RequestedVolume(name, kEffectVolume) * Saved(&SaveData::sfx_volume));
    }
    for (const auto& [name, channel] : channels_music) {
        channel.source->SetVolume(RequestedVolume(name, kMusicVolume) * Saved(&SaveData::music_volume));
    }
}

bool TheAudio::IsMusicPlaying(const std::string& channel) const {
    const AudioSource* source = GetMusicChannel(channel);
    return source && source->IsPlaying();
}

bool TheAudio::DoesChannelExist(const std::string& channel) const {
    return channels_sfx.contains(channel);
}

bool TheAudio::DoesMusicChannelExist(const std::string& channel) const {
    return channels_music.contains(channel);
}

AudioSource* TheAudio::GetChannel(const std::string& channel) const {
    return DoesChannelExist(channel) ? channels_sfx.at(channel).Get() : nullptr;
}

AudioSource* TheAudio::GetMusicChannel(const std::string& channel) const {
    return DoesMusicChannelExist(channel) ? channels_music.at(channel).source.Get() : nullptr;
}

AudioSource* TheAudio::CreateChannel(const std::string& channel, int priority) {
    if (channel.empty()) return nullptr;
    // Made as a child of this object, with one source for each channel.
    auto& source = Scene::Create("AudioChannel-" + channel, &Object()).AddComponent<AudioSource>();
    source.priority = priority;
    return &source;
}

TheAudio::MusicChannel& TheAudio::OpenMusicChannel(const std::string& channel, float vol) {
    channels_volume[channel] = vol;
    // Indexing adds the channel if it is new; it then has no source, and the next line creates
    // one.
    MusicChannel& target = channels_music[channel];
    if (!target.source) target.source = CreateChannel(channel, AudioSource::kDefaultPriority);
    return target;
}

float TheAudio::RequestedVolume(const std::string& channel, float fallback) const {
    // Looks the name up without adding it, which keeps the method const.
    return channels_volume.contains(channel) ? channels_volume.at(channel) : fallback;
}

}  // namespace Marrowvale
