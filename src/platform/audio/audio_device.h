#pragma once

#include <memory>
#include <string>

namespace Marrowvale {

class AudioStream;

/// The sound output, open for as long as this object lives. Without one, or on a machine that has no sound,
/// the game runs just the same in silence.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    static bool IsOpen();
    /// Starts to stream an Ogg file. Null when there is no device, no such file, or no voice that
    /// is free or held by a stream with a higher `priority` number.
    static std::shared_ptr<AudioStream> Play(const std::string& path, float volume, bool loop, int priority);
    /// Scales every stream.
    static void SetMasterVolume(float volume);
};

}  // namespace Marrowvale
