#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_stream.h"

namespace Marrowvale {

inline constexpr float kSampleRate = AudioStream::kSampleRate;

std::size_t FramesIn(float seconds);
float FromDecibels(float decibels);

/// Sound in memory, on its way to a file.
struct Recording {
    float Peak() const;
    /// The root of the mean square.
    float MeanLevel() const;
    void Scale(float factor);
    void FadeOut(float seconds);
    /// Throws when the file cannot be written.
    void SaveOgg(const std::string& path) const;

    int channels = 1;
    std::vector<float> samples;  // interleaved
};

}  // namespace Marrowvale
