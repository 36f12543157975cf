/*
 * Turns a recipe into a finished recording. Each layer is struck at its written times, with
 * scattered extra strikes if it asks for them; a strike makes a raw wave, filters it, shapes it
 * with an envelope and brings its peak to 1 before it is mixed in at its level. Echoes, a closing
 * fade and the final level are then laid over the whole mix. One random generator serves the
 * layers in order, so adding or moving a layer changes the chance details of those after it.
 */
#include "effect_synthesis.h"

#include "platform/math/random.h"
#include "platform/math/scalar.h"

namespace Marrowvale {
namespace {

using Wave = EffectLayer::Wave;

constexpr float kTurn = 2 * kPi;
constexpr float kDecayDecibels = -50;  // where a layer's decay ends
constexpr float kFormantSharpness = 6;
constexpr float kHighestPartial = 18000;
constexpr float kClosingFade = 0.01f;

float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

/// A state-variable filter, which stays stable while its frequency glides.
class Filter {
public:
    struct Bands {
        float low;
        float band;
        float high;
    };

    // Carries `first` and `second` from sample to sample, so each stream needs a filter of its
    // own. The three bands add up to the input, and dividing by q keeps the band's gain at 1 at
    // its centre, however sharp it is.
    Bands Pass(float input, float frequency, float q) {
        const float slope = std::tan(kPi * std::min(frequency, kHighestPartial) / kSampleRate);
        const float band = (first + slope * (input - second)) / (1 + slope * (slope + 1 / q));
        const float low = second + slope * band;
        first = 2 * band - first;
        second = 2 * low - second;
        return {low, band / q, input - band / q - low};
    }

private:
    float first = 0;
    float second = 0;
};

/// One sounding of a layer, `shift` times as high as it is written.
class Strike {
public:
    Strike(const EffectLayer& layer, float shift, Random& random)
        : layer(layer), shift(shift), random(random), formants(layer.formants.size()) {
        if (layer.wave == Wave::Pluck) Pluck();
    }

    /// With its peak at 1, so that levels mean the same whatever the filters took away.
    Recording Render() {
        Recording sound;
        sound.samples.resize(FramesIn(layer.Duration()));
        for (std::size_t frame = 0; frame < sound.samples.size(); ++frame) {
            time = static_cast<float>(frame) / kSampleRate;
            progress = time / layer.Duration();
            sound.samples[frame] = Filtered(Source()) * Envelope();
        }
        sound.Scale(1 / sound.Peak());
        return sound;
    }

private:
    float Source() {
        if (layer.wave == Wave::Noise) return random.Range(-1.0f, 1.0f);
        if (layer.wave == Wave::Pluck) return String();

        // Each step goes a hundredth of the way to a new random value, which gives a slow drift,
        // typically about 0.04 from zero. Times 25, a `rough` of 1 strays by about a semitone.
        wander = Lerp(wander, random.Range(-1.0f, 1.0f), 0.01f);
        const float bend = layer.vibrato.depth * std::sin(kTurn * layer.vibrato.rate * time);
        const float pitch =
            layer.pitch.At(progress) * shift * FromSemitones(bend + 25 * layer.rough * wander);
        // Adding up turns, rather than multiplying pitch by time, keeps the wave unbroken while
        // the pitch glides. The whole turns must stay in, because Partials multiplies the phase by
        // numbers that need not be whole.
        phase += pitch / kSampleRate;
        return layer.wave == Wave::Tone ? Partials(pitch) : Sawtooth(pitch / kSampleRate);
    }

    /// As in anything struck, later partials are weaker and die sooner.
    float Partials(float pitch) const {
        float sum = 0;
        float rank = 0;
        for (const float multiple : layer.partials) {
            const float strength = std::exp(-1.5f * rank * progress) / (1 + 0.6f * rank);
            if (pitch * multiple < kHighestPartial) {
                sum += strength * static_cast<float>(std::sin(kTurn * phase * multiple));
            }
            ++rank;
        }
        return sum;
    }

    /// The jump is rounded off over one sample on each side, which keeps it from aliasing.
    float Sawtooth(float step) const {
        const auto place = static_cast<float>(phase - std::floor(phase));
        const float after = std::max(0.0f, 1 - place / step);
        const float before = std::max(0.0f, 1 - (1 - place) / step);
        return 2 * place - 1 + after * after - before * before;
    }

    /// A string is a loop of noise, one period long, that is smoothed on every round.
    void Pluck() {
        const float period = kSampleRate / (layer.pitch.At(0) * shift);
        // Averaging neighbours in String shortens the loop by half a sample, which is added back
        // here: a period of 99.7 gives 100 samples, sounding as 99.5. Two is the least that leaves
        // a neighbour to average with.
        string.resize(static_cast<std::size_t>(std::max(2, RoundToInt(period + 0.5f))));
        float soft = 0;
        float mean = 0;
        for (float& sample : string) {
            sample = soft = Lerp(soft, random.Range(-1.0f, 1.0f), 0.4f);
            mean += sample / static_cast<float>(string.size());
        }
        // Averaging never wears down a constant offset, so it is taken out before the loop starts.
        for (float& sample : string) sample -= mean;
    }

    float String() {
        float& sample = string[string_place];
        string_place = (string_place + 1) % string.size();
        // Gives out the old sample and leaves the average for the next round: 0.4 followed by 0.2
        // plays 0.4 and stores 0.3.
        return std::exchange(sample, (sample + string[string_place]) / 2);
    }

    // The formants work side by side on the same input and stay at their written frequencies; the
    // other filters follow one after another and move with `shift`.
    float Filtered(float sample) {
        if (!formants.empty()) {
            float voiced = 0;
            for (std::size_t index = 0; index < formants.size(); ++index) {
                voiced += formants[index].Pass(sample, layer.formants[index], kFormantSharpness).band;
            }
            sample = voiced;
        }
        if (layer.band.IsSet()) sample = band.Pass(sample, layer.band.At(progress) * shift, layer.q).band;
        if (layer.low.IsSet()) sample = low.Pass(sample, layer.low.At(progress) * shift, kPlainSharpness).low;
        if (layer.high.IsSet())
            sample = high.Pass(sample, layer.high.At(progress) * shift, kPlainSharpness).high;
        return sample;
    }

    float Envelope() const {
        // Stays 0 until the hold ends and reaches 1 after one decay, so the level falls evenly in
        // decibels: -25 halfway, -50 at the end.
        const float faded = std::max(0.0f, time - layer.attack - layer.hold) / layer.decay;
        const float flutter = 1 - layer.flutter.depth * (1 - std::cos(kTurn * layer.flutter.rate * time)) / 2;
        return SmoothStep(0, layer.attack, time) * FromDecibels(kDecayDecibels * faded) * flutter;
    }

    static constexpr float kPlainSharpness = 0.7f;

    const EffectLayer& layer;
    float shift;
    Random& random;
    float time = 0;
    float progress = 0;
    double phase = 0;
    float wander = 0;
    std::vector<float> string;
    std::size_t string_place = 0;
    std::vector<Filter> formants;
    Filter band;
    Filter low;
    Filter high;
};

void AddLayer(const EffectLayer& layer, Random& random, Recording& mix) {
    const auto add = [&](float start, float semitones, float level) {
        const float shift = FromSemitones(semitones + random.Range(-layer.vary, layer.vary));
        std::size_t frame = FramesIn(start);
        for (const float sample : Strike(layer, shift, random).Render().samples) {
            if (frame < mix.samples.size()) mix.samples[frame++] += sample * level;
        }
    };
    for (std::size_t index = 0; index < layer.at.size(); ++index) {
        const float note = layer.notes.empty() ? 0 : layer.notes[index];
        add(layer.at[index], note, layer.level);
        for (int extra = 0; extra < layer.scatter; ++extra) {
            // Each extra falls somewhere in its own slice of the time, which spreads them out: the
            // second of four comes between 0.25 and 0.5.
            const float lateness =
                (static_cast<float>(extra) + random.Value()) / static_cast<float>(layer.scatter);
            const float level = layer.level * random.Range(0.5f, 1.0f) * Lerp(1, 0.2f, lateness);
            add(layer.at[index] + lateness * layer.over, note, level);
        }
    }
}

/// A small stone courtyard: damped echoes whose delays share no factor.
void AddRoom(float share, Recording& sound) {
    constexpr std::size_t kDelays[] = {743, 967, 1187, 1381, 1613, 1867};
    // Every delay line is fed from this copy; reading the sound itself would send one line's
    // echoes into the next.
    const std::vector<float> dry = sound.samples;
    for (const std::size_t delay : kDelays) {
        // One trip's share of the loss: a delay lasting a tenth of the tail costs 5 decibels each
        // time round.
        const float feedback =
            FromDecibels(kDecayDecibels * static_cast<float>(delay) / kSampleRate / EffectRecipe::kRoomTail);
        std::vector<float> line(delay);
        float damped = 0;
        for (std::size_t frame = 0; frame < dry.size(); ++frame) {
            damped = Lerp(damped, line[frame % delay], 0.5f);
            line[frame % delay] = dry[frame] - damped * feedback;
            sound.samples[frame] += damped * share / 2;
        }
    }
}

}  // namespace

Recording Synthesise(const EffectRecipe& recipe) {
    Recording sound;
    sound.samples.resize(FramesIn(recipe.Length()));
    Random random;
    for (const EffectLayer& layer : recipe.layers) AddLayer(layer, random, sound);
    if (recipe.room > 0) AddRoom(recipe.room, sound);
    sound.FadeOut(kClosingFade);
    // Comes last, since the echoes and the fade can both change the peak.
    sound.Scale(FromDecibels(recipe.peak) / sound.Peak());
    return sound;
}

}  // namespace Marrowvale
