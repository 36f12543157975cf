/*
 * Measures, scales, fades and saves sound held as interleaved float samples. Peak and MeanLevel
 * take the samples of all channels together, and Scale applies one factor to them all, so the
 * balance between channels is kept.
 */
#include "recording.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace Marrowvale {
namespace {

constexpr std::size_t kWriteSamples = 8192;  // the encoder keeps each write on its stack

}  // namespace

std::size_t FramesIn(float seconds) {
    return static_cast<std::size_t>(seconds * kSampleRate);
}

float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Recording::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::MeanLevel() const {
    // Starting from 0.0 sums in double, so small squares still count late in a long recording.
    // Without samples the result is NaN.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
}

void Recording::Scale(float factor) {
    // A caller that divides by a level of 0 ends up here with infinity or NaN.
    if (!std::isfinite(factor)) throw std::runtime_error("the sound is silent");
    for (float& sample : samples) sample *= factor;
}

void Recording::FadeOut(float seconds) {
    const std::size_t count =
        std::min(FramesIn(seconds) * static_cast<std::size_t>(channels), samples.size());
    for (std::size_t left = 0; left < count; ++left) {
        // With a count of 4 the last sample is multiplied by 0, and those before it by 0.25, 0.5
        // and 0.75.
        samples[samples.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(count);
    }
}

void Recording::SaveOgg(const std::string& path) const {
    SF_INFO format{.samplerate = AudioStream::kSampleRate,
                   .channels = channels,
                   .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format),
                                                           sf_close);
    if (!file) throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    // libsndfile wants whole frames in each write, which 8192 samples give for one or two
    // channels.
    for (std::size_t done = 0; done < samples.size(); done += kWriteSamples) {
        const auto count = static_cast<sf_count_t>(std::min(kWriteSamples, samples.size() - done));
        if (sf_write_float(file.get(), samples.data() + done, count) != count) {
            throw std::runtime_error(path + ": " + sf_strerror(file.get()));
        }
    }
}

}  // namespace Marrowvale
