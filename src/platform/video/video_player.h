#pragma once

#include <memory>
#include <string>

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class AudioSource;
class Image;
class VideoReader;

/// Shows a baked Theora film in an image of the interface. Its position follows frame time.
///
///     VideoPlayer: {file: video/intro.ogv, screen: VideoCanvas/Picture, soundtrack: .}
///
/// Both signals are raised in its late update, so every listener has started by then. A film that is missing
/// or broken raises only `onEnded`, at once.
class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void Describe(Fields& fields) override;

    /// Starts from the beginning.
    void Play();
    /// Raises no signal.
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Seconds into the film; 0 until its first picture shows.
    double Position() const;

    std::string file;  // within the baked folder, or a full path
    Ref<Image> screen;
    Ref<AudioSource> soundtrack;  // optional: starts and stops with the film
    bool play_on_start = true;    // plays whenever it is switched on
    Signal<> onStarted;
    Signal<> onEnded;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void Begin();
    void Advance();
    void Finish();

    std::unique_ptr<VideoReader> reader;  // empty until the first update after Play
    double start_time = 0;
    bool playing = false;
};

}  // namespace Marrowvale
