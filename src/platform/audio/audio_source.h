#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Marrowvale {

class AudioClip;
class AudioStream;

/// Plays one clip at a time. Whether it is playing follows frame time and never the sound device, so the game
/// behaves the same on a silent machine. Switching it off stops it.
///
///     AudioSource: {clip: music/menu, volume: 0.4, loop: true, play_on_start: true}
class AudioSource : public Component {
public:
    static constexpr int kDefaultPriority = 128;

    void Describe(Fields& fields) override;

    /// Starts `clip` from its beginning, cutting what was playing. A source that is switched off stays quiet.
    void Play();
    void Stop();
    bool IsPlaying() const;

    AudioClip* Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(AudioClip* value);
    float Volume() const { return volume; }
    /// From 0 to 1.
    void SetVolume(float value);
    bool IsLooping() const { return loop; }
    void SetLoop(bool value);

    bool play_on_start = false;       // plays whenever it is switched on
    int priority = kDefaultPriority;  // the lower keeps its voice when there are too few

private:
    void OnEnable() override;
    void OnDisable() override;

    AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool playing = false;
    double start_time = 0;
    std::shared_ptr<AudioStream> stream;  // empty when nothing can be heard
};

}  // namespace Marrowvale
