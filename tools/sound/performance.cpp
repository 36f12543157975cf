/*
 * Plays a score through FluidSynth into memory, then fades and levels the result. Perform has
 * Loosen shift and re-sort the notes, then goes block by block: it starts the notes now due,
 * shapes or releases the held ones, and renders. Shaping comes before rendering so that a new note
 * does not begin with the expression its channel was left with. Ensemble carries the state between
 * blocks, and an instrument's index in the score is its channel.
 */
#include "performance.h"

#include <fluidsynth.h>

#include <map>
#include <stdexcept>

#include "platform/math/random.h"
#include "platform/math/scalar.h"

namespace Marrowvale {
namespace {

constexpr int kBlockFrames = 64;  // the synthesiser takes events no more often
constexpr int kKitBank = 128;
constexpr float kOrdinaryVelocity = 82;
constexpr float kTimingSlack = 0.012f;
constexpr float kWeightSlack = 0.05f;
constexpr float kCeilingDecibels = -2;
constexpr float kClosingFade = 1;

enum Controller { kVibrato = 1, kVolume = 7, kPan = 10, kExpression = 11, kReverb = 91 };

int ToMidi(float share) {
    return RoundToInt(Clamp01(share) * 127);
}

/// FluidSynth, with one channel for each instrument of a score.
class Ensemble {
public:
    Ensemble(const std::vector<Instrument>& instruments, const std::string& sound_font)
        : instruments(instruments) {
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.68);
        fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
        fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.8);
        synth.reset(new_fluid_synth(settings.get()));
        const int font = fluid_synth_sfload(synth.get(), sound_font.c_str(), 0);
        if (font == FLUID_FAILED) throw std::runtime_error(sound_font + ": cannot be read");
        for (std::size_t index = 0; index < instruments.size(); ++index) {
            Seat(instruments[index], static_cast<int>(index), font);
        }
    }

    void Start(const Score::Note& note) {
        const Instrument& instrument = instruments[note.instrument];
        const auto [channel, key] = KeyOf(note);
        // A pitch of 60.4 takes key 60, tuned here to 6040 cents. Kits skip this, as Seat
        // activates no tuning for them.
        if (!instrument.IsKit()) {
            // The nearest key is retuned for this one note; those that already sound keep their pitch.
            const double cents = note.pitch * 100.0;
            fluid_synth_tune_notes(synth.get(), 0, channel, 1, &key, &cents, false);
        }
        // A note-on of velocity 0 would count as a note-off, hence the floor of 1. A weight of 1
        // gives 82; 1.6 gives 131, held to 127.
        fluid_synth_noteon(synth.get(), channel, key,
                           Clamp(RoundToInt(note.weight * kOrdinaryVelocity), 1, 127));
        // A note that repeats a held key overwrites its entry, so the end of the earlier note does
        // not release the later one.
        held[{channel, key}] = note;
    }

    /// Lets go of the notes that are over, and shapes the breath of those that go on.
    void Tend(float time) {
        std::erase_if(held, [&](const auto& entry) {
            const auto& [place, note] = entry;
            const Instrument& instrument = instruments[note.instrument];
            const float age = time - note.start;
            if (instrument.breath && age < note.length) Breathe(place.first, age, note.length);
            if (age < note.length + instrument.ring) return false;
            fluid_synth_noteoff(synth.get(), place.first, place.second);
            return true;
        });
    }

    void Render(float* stereo) {
        fluid_synth_write_float(synth.get(), kBlockFrames, stereo, 0, 2, stereo, 1, 2);
    }

private:
    using Key = std::pair<int, int>;  // channel and key

    static Key KeyOf(const Score::Note& note) {
        return {static_cast<int>(note.instrument), RoundToInt(note.pitch)};
    }

    void Seat(const Instrument& instrument, int channel, int font) {
        const int bank = instrument.IsKit() ? kKitBank : 0;
        if (fluid_synth_program_select(synth.get(), channel, font, bank, instrument.program) ==
            FLUID_FAILED) {
            throw std::runtime_error("the sound font has no program for " + instrument.name);
        }
        // The tuning program has the channel's own number, so Start can retune a key without
        // touching that key on other channels.
        if (!instrument.IsKit()) fluid_synth_activate_tuning(synth.get(), channel, 0, channel, false);
        fluid_synth_set_gen(synth.get(), channel, GEN_FINETUNE, instrument.tune * 100);
        // The volume controller acts by its square.
        fluid_synth_cc(synth.get(), channel, kVolume, ToMidi(FromDecibels(instrument.gain / 2)));
        fluid_synth_cc(synth.get(), channel, kPan, ToMidi((instrument.pan + 1) / 2));
        fluid_synth_cc(synth.get(), channel, kReverb, ToMidi(instrument.room));
    }

    /// A long note swells, takes on vibrato and tapers off; a short one stays even.
    void Breathe(int channel, float age, float length) {
        // Depth is 0 up to 0.3 s and full from 1.5 s. At full depth expression starts at 0.85,
        // reaches 0.99 at 40% of the note and ends at 0.71, sent as 108, 126 and 90.
        const float depth = SmoothStep(0.3f, 1.5f, length);
        const float arch =
            0.14f * SmoothStep(0, 0.4f, age / length) - 0.28f * SmoothStep(0.55f, 1, age / length);
        fluid_synth_cc(synth.get(), channel, kExpression, ToMidi(0.85f + depth * arch));
        fluid_synth_cc(synth.get(), channel, kVibrato, ToMidi(0.3f * SmoothStep(0.3f, 1.1f, age)));
    }

    const std::vector<Instrument>& instruments;
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{new_fluid_settings(),
                                                                            delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them, as FluidSynth requires.
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
    std::map<Key, Score::Note> held;
};

// Notes only come late, by up to 12 ms. That can swap close neighbours, so the sort comes last:
// Perform stops at the first note not yet due.
std::vector<Score::Note> Loosen(std::vector<Score::Note> notes) {
    Random random;
    for (Score::Note& note : notes) {
        note.start += random.Range(0.0f, kTimingSlack);
        note.weight *= 1 + random.Range(-kWeightSlack, kWeightSlack);
    }
    std::ranges::stable_sort(notes, {}, &Score::Note::start);
    return notes;
}

}  // namespace

Recording Perform(const Score& score, const std::string& sound_font) {
    constexpr std::size_t kBlockSamples = 2 * kBlockFrames;
    Recording sound{.channels = 2};
    // Dividing first drops a partial last block: 1000 frames become 15 blocks, or 1920 samples, so
    // Render never writes past the end.
    sound.samples.resize(FramesIn(score.length) / kBlockFrames * kBlockSamples);

    Ensemble ensemble(score.instruments, sound_font);
    const std::vector<Score::Note> notes = Loosen(score.notes);
    auto next = notes.begin();
    for (std::size_t done = 0; done < sound.samples.size(); done += kBlockSamples) {
        const float time = static_cast<float>(done / 2) / kSampleRate;
        for (; next != notes.end() && next->start <= time; ++next) ensemble.Start(*next);
        ensemble.Tend(time);
        ensemble.Render(&sound.samples[done]);
    }

    sound.FadeOut(kClosingFade);
    // The smaller factor wins. For a loudness of -20 dB, a mean of 0.05 asks for 2, but a peak of
    // 0.5 allows only 1.59. A silent recording makes both infinite, and Scale throws.
    sound.Scale(std::min(FromDecibels(score.loudness) / sound.MeanLevel(),
                         FromDecibels(kCeilingDecibels) / sound.Peak()));
    return sound;
}

}  // namespace Marrowvale
