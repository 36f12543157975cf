#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Marrowvale {

/// An Ogg Vorbis file that is decoded while it is heard, so that a long piece starts as fast, and takes as
/// little memory, as a click. The main thread steers it and the sound thread calls `Fill`.
class AudioStream {
public:
    /// Of the baked files and of the output.
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Null when the file is missing or is no Ogg Vorbis at our sample rate.
    static std::shared_ptr<AudioStream> Open(const std::string& path, float volume, bool loop);

    AudioStream();
    ~AudioStream();

    void SetVolume(float value) { volume = value; }
    void SetLoop(bool value) { loop = value; }
    /// It fades out over the next buffer, since a clean cut would click.
    void Stop() { stopping = true; }
    bool IsFinished() const { return finished; }

    /// Overwrites interleaved stereo `samples`, with silence once it is finished.
    void Fill(std::span<std::int16_t> samples, float master_volume);

private:
    struct Decoder;

    std::unique_ptr<Decoder> decoder;
    std::atomic<float> volume = 1;
    std::atomic<bool> loop = false;
    std::atomic<bool> stopping = false;
    std::atomic<bool> finished = false;
    float gain = -1;  // where the last buffer ended; negative before the first
};

}  // namespace Marrowvale
