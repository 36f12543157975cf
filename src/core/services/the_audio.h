#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "platform/scene/registered.h"

namespace Marrowvale {

class AudioClip;
class AudioSource;

/// Plays every sound of the game on named channels, each of which carries one sound at a time. Effects and
/// music have separate channels, and are scaled by the player's effect and music volumes.
class TheAudio : public Component, public Singleton<TheAudio> {
public:
    static constexpr float kEffectVolume = 0.8f;
    static constexpr float kMusicVolume = 0.4f;
    static constexpr int kForever = -1;

    // Shortcuts that do nothing in a scene without an audio manager.
    static void SFX(const std::string& channel, AudioClip* audio, float volume = kEffectVolume);
    /// A sound of the world: at half volume, fading out between 10 and 40 from the camera, and never cutting
    /// in.
    static void SFX3D(const std::string& channel, AudioClip* audio, Vector3 pos);
    static void Music(const std::string& channel, AudioClip* audio, float volume = kMusicVolume);
    static void Stop(const std::string& channel);

    /// On a busy channel the sound cuts in when it has `priority`, and is dropped otherwise.
    void PlaySFX(const std::string& channel, AudioClip* sound, float vol = kEffectVolume,
                 bool priority = true);
    /// Full volume up to `range_min` from the camera, falling to silence at `range_max`.
    void PlaySFX3D(const std::string& channel, AudioClip* sound, Vector3 pos, float vol, float range_min,
                   float range_max, bool priority);

    /// Ends the channel's playlist. A clip that is already playing there goes on.
    void PlayMusic(const std::string& channel, AudioClip* music, float vol = kMusicVolume, bool loop = true,
                   bool fadeOutIn = false);
    /// Replaces the channel's playlist. In list order each clip plays `loopTimesEveryClip` times in a row and
    /// the whole list `maxLoopTimes` times; in random order `maxLoopTimes` clips are played. Negative:
    /// forever.
    void PlayMusic(const std::string& channel, const std::vector<AudioClip*>& musics, bool random, float vol,
                   int maxLoopTimes, int loopTimesEveryClip, bool fadeOutIn);
    /// Silences the channel and ends its playlist.
    void StopMusic(const std::string& channel);
    /// Fades out what `source` is playing, then fades `sound` in, each over `fadeTime` seconds.
    void TranslatePlay(AudioSource* source, AudioClip* sound, float volume, float fadeTime);

    /// The master volume.
    void SetVolume(float volume);
    /// Applies the saved volumes to the listener and to every channel.
    void RefreshVolume();

    bool IsMusicPlaying(const std::string& channel) const;
    bool DoesChannelExist(const std::string& channel) const;
    bool DoesMusicChannelExist(const std::string& channel) const;
    AudioSource* GetChannel(const std::string& channel) const;
    AudioSource* GetMusicChannel(const std::string& channel) const;
    /// A new channel object, in neither table. Null for an empty name.
    AudioSource* CreateChannel(const std::string& channel, int priority);

private:
    struct MusicChannel {
        Ref<AudioSource> source;
        RoutineHandle playlist;
        RoutineHandle fade;
        AudioClip* fading_to = nullptr;
    };
    struct Playlist;

    void OnStart() override;

    MusicChannel& OpenMusicChannel(const std::string& channel, float vol);
    void StartClip(MusicChannel& channel, AudioClip* clip, float volume, bool fade);
    float RequestedVolume(const std::string& channel, float fallback) const;
    Routine RunPlaylist(std::string channel, Playlist list);

    tsl::ordered_map<std::string, Ref<AudioSource>> channels_sfx;
    tsl::ordered_map<std::string, MusicChannel> channels_music;
    tsl::ordered_map<std::string, float> channels_volume;  // as last requested, before the saved factor
};

}  // namespace Marrowvale
