#pragma once

#include <vector>

namespace Marrowvale {

class Fields;
class Node;

/// A frequency in hertz that glides through evenly spaced points; one number or a list in content.
struct Glide {
    bool IsSet() const { return !points.empty(); }
    /// `progress` runs from 0 to 1.
    float At(float progress) const;

    std::vector<float> points;
};

void ReadValue(const Node& node, Glide& glide, Fields& fields);

/// A periodic change of pitch or loudness.
struct Wobble {
    void Describe(Fields& fields);

    float rate = 0;
    float depth = 0;
};

/// One ingredient of an effect: a wave, filtered and shaped by an envelope, struck once or several times.
struct EffectLayer {
    enum class Wave { Noise, Tone, Buzz, Pluck };

    void Describe(Fields& fields);
    /// Of one strike.
    float Duration() const { return attack + hold + decay; }

    Wave wave = Wave::Noise;
    Glide pitch;
    std::vector<float> partials = {1};  // of a tone, as multiples of its pitch
    Wobble vibrato;
    Wobble flutter;
    float rough = 0;  // how far the pitch wanders, as in a hoarse voice

    Glide low;
    Glide high;
    Glide band;
    float q = 0.7f;
    std::vector<float> formants;

    float attack = 0.001f;
    float hold = 0;
    float decay = 0;
    float level = 1;

    std::vector<float> at = {0};
    std::vector<float> notes;  // semitones, one for each of `at`
    int scatter = 0;           // further strikes after each of `at`, at random, fading away
    float over = 0;            // the seconds that they spread over
    float vary = 0;            // semitones by which any strike may be off
};

/// A sound effect as it is written in `data/audio/effects`.
struct EffectRecipe {
    /// How long the room rings on after the last layer.
    static constexpr float kRoomTail = 0.5f;

    static EffectRecipe Read(const Node& document);

    void Describe(Fields& fields);
    float Length() const;

    std::vector<EffectLayer> layers;
    float peak = -4;  // decibels below full scale
    float room = 0;   // the share of reverberation
};

}  // namespace Marrowvale
