/*
 * Works a piece's patterns, sections and form out into one list of notes timed in seconds.
 * `ScoreReader` takes the piece's settings and patterns first, then walks the form and lays each
 * section down where the last one ended. `score.length` is the clock for this: it stays at the
 * section's start while its notes are added, moves on once they are all in, and gains the tail at
 * the very end. `TimeOf` and `PitchOf` depend on the current section, so its settings and length
 * must be known before a note is added.
 */
#include "platform/audio/score.h"

#include <fmt/core.h>

#include <charconv>

#include "platform/audio/phrase.h"
#include "platform/math/scalar.h"
#include "platform/resource/fields.h"
#include "platform/resource/resources.h"

namespace Marrowvale {
namespace {

constexpr int kOctave = 12;
constexpr int kHighestKey = 127;
// The message in `Enlist` spells this number out, so the two change together.
constexpr std::size_t kMostInstruments = 16;
constexpr float kDefaultTail = 3;
constexpr float kDownbeatWeight = 1.08f;
constexpr float kTremoloStroke = 0.085f;
constexpr float kTremoloWeights[] = {0.74f, 0.6f};  // down and up strokes
constexpr float kGraceLength = 0.07f;
constexpr float kGraceWeight = 0.72f;

float ReadPositive(const Node& node) {
    if (node.AsFloat() <= 0) node.Expected("a number above 0");
    return node.AsFloat();
}

/// Semitones above C.
int ReadTonic(const Node& node) {
    constexpr std::string_view kNames[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    // The place in the list is the number of semitones, so "Eb" gives 3. Each key has a single
    // spelling here: "D#" is refused.
    const auto* found = std::ranges::find(kNames, node.AsString());
    if (found == std::end(kNames)) node.Expected("a note such as D, Eb or F#");
    return static_cast<int>(found - kNames);
}

/// Cuts "<mark><number>" off the end of `word`.
std::optional<int> TakeSuffix(std::string_view& word, char mark) {
    // Without a whole number of at least 1 right up to the word's end, `word` stays as it was. A
    // pattern name may thus hold a mark itself, as in "slow-air".
    const std::size_t place = word.rfind(mark);
    if (place == std::string_view::npos) return {};
    int number = 0;
    const auto [end, error] = std::from_chars(word.data() + place + 1, word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size() || number < 1) return {};
    word = word.substr(0, place);
    return number;
}

/// What a section takes from the piece unless it says otherwise.
struct Setting {
    /// Semitones above the C that opens the tonic's octave.
    float Pitch(int degree) const {
        // Rounding down, not towards zero, keeps the index within the scale for degrees below the
        // tonic: degree -1 gives octave -1 and index 6, the seventh degree an octave lower.
        const int octave = FloorToInt(static_cast<double>(degree) / kScaleDegrees);
        return static_cast<float>(tonic + octave * kOctave) +
               scale[static_cast<std::size_t>(degree - octave * kScaleDegrees)];
    }

    float tempo = 0;  // steps a minute
    int tonic = 0;
    std::vector<float> scale;
    float level = 1;
    float slow = 0;  // by what share the last step is longer than the first
};

// Good for one `Read`, which moves the score out. It keeps references to both documents, which
// must outlive it.
class ScoreReader {
public:
    ScoreReader(const Node& document, const Node& ensemble) : document(document), ensemble(ensemble) {}

    Score Read() {
        document.AllowOnly(
            {"maqam", "tonic", "tempo", "bar", "loudness", "tail", "patterns", "sections", "form"});
        // A piece cannot set "level" or "slow", which the list above leaves out, so each section
        // starts with level 1 and no slowing.
        for (const char* name : {"maqam", "tonic", "tempo"}) ReadSetting(document.Require(name), piece);
        ReadPatterns();
        // A section that the form names twice is worked out again each time, at its new place in
        // time.
        for (const Node& name : document.Require("form").AsList()) {
            const Node* section = document.Require("sections").Find(name.AsString());
            if (!section) name.Expected("the name of a section");
            AddSection(*section);
        }
        // A piece made only of rests has steps but no notes, and ends here.
        if (score.notes.empty()) document.Require("form").Expected("at least one note");
        // Notes arrive part by part, so a later part's first note follows an earlier part's last.
        // Being stable, the sort keeps notes that start together in the order they were added.
        std::ranges::stable_sort(score.notes, {}, &Score::Note::start);

        const Node* tail = document.Find("tail");
        // Only now, since until here `length` marks where the next section begins.
        score.length += tail ? ReadPositive(*tail) : kDefaultTail;
        if (const Node* loudness = document.Find("loudness")) score.loudness = loudness->AsFloat();
        return std::move(score);
    }

private:
    struct Part {
        const Node* source;
        Phrase phrase;
    };

    /// False for an entry that is no setting.
    bool ReadSetting(const Node& entry, Setting& setting) const {
        // Setting names are tried before instruments, so an instrument that shares one could never
        // be given a part.
        if (entry.Key() == "maqam") {
            setting.scale = ReadScale(entry);
        } else if (entry.Key() == "tonic") {
            setting.tonic = ReadTonic(entry);
        } else if (entry.Key() == "tempo") {
            setting.tempo = ReadPositive(entry);
        } else if (entry.Key() == "level") {
            setting.level = ReadPositive(entry);
        } else if (entry.Key() == "slow") {
            setting.slow = ReadPositive(entry);
        } else {
            return false;
        }
        return true;
    }

    std::vector<float> ReadScale(const Node& name) const {
        const Node* maqam = ensemble.Require("maqamat").Find(name.AsString());
        if (!maqam) name.Expected("a maqam of the ensemble");
        // `Setting::Pitch` indexes the scale with 0 to 6 unchecked and relies on this.
        if (maqam->AsList().size() != kScaleDegrees) maqam->Expected("seven degrees");
        std::vector<float> scale;
        for (const Node& degree : maqam->AsList()) scale.push_back(degree.AsFloat());
        return scale;
    }

    void ReadPatterns() {
        bar = document.Require("bar").AsInt();
        if (bar < 1) document.Require("bar").Expected("at least one step");
        // A bar without notes. It goes in first, so a pattern of the document that is also called
        // "rest" replaces it.
        patterns["rest"].steps = bar;
        for (const Node& text : document.Require("patterns").AsMap()) {
            patterns[text.Key()] = Phrase::Parse(text, bar);
        }
    }

    /// "theme theme+2 rest*2".
    Phrase ReadPart(const Node& part) const {
        Phrase phrase;
        for (std::string_view word : SplitWords(part.AsString())) {
            // Suffixes come off from the end, so they must be written in the order -, +, *.
            // "theme+2*3" gives 3 repeats, then 2 degrees up, and leaves "theme"; in "theme*3+2"
            // no number ends the word after '*', and the lookup fails.
            const int repeats = TakeSuffix(word, '*').value_or(1);
            const int up = TakeSuffix(word, '+').value_or(0);
            const int down = TakeSuffix(word, '-').value_or(0);
            const auto pattern = patterns.find(word);
            if (pattern == patterns.end()) part.Fail(fmt::format("expected a pattern, found '{}'", word));
            for (int repeat = 0; repeat < repeats; ++repeat) phrase.Append(pattern->second, up - down);
        }
        // `AddPart` divides by a part's steps, so none may be empty.
        if (phrase.steps == 0) part.Expected("at least one pattern");
        return phrase;
    }

    std::size_t Enlist(const Node& part) {
        const auto known = std::ranges::find(score.instruments, part.Key(), &Instrument::name);
        // For a newcomer this equals the number of instruments so far, which is the index it gets
        // when it is added below.
        const auto index = static_cast<std::size_t>(known - score.instruments.begin());
        if (known != score.instruments.end()) return index;

        const Node* description = ensemble.Require("instruments").Find(part.Key());
        if (!description)
            part.Fail(fmt::format("expected an instrument or a setting, found '{}'", part.Key()));
        if (index == kMostInstruments) part.Fail("expected at most 16 instruments in a piece");
        Fields::Load(*description, score.instruments.emplace_back(Instrument{.name = part.Key()}));
        return index;
    }

    void AddSection(const Node& source) {
        // Starting afresh from the piece keeps one section's settings from leaking into the next.
        section = piece;
        section_steps = 0;
        std::vector<Part> parts;
        for (const Node& entry : source.AsMap()) {
            if (ReadSetting(entry, section)) continue;
            parts.push_back({&entry, ReadPart(entry)});
            section_steps = std::max(section_steps, parts.back().phrase.steps);
        }
        if (parts.empty()) source.Expected("at least one part");
        // Parts wait until the whole section is read: their timing needs the longest part's steps,
        // and a setting may stand below a part.
        for (const Part& part : parts) AddPart(part);
        // After all the parts, because `TimeOf` counts from `score.length`; moving it sooner would
        // push the remaining parts back.
        score.length = TimeOf(static_cast<float>(section_steps));
    }

    void AddPart(const Part& part) {
        // A shorter part is repeated to fill the section: 8 steps go twice into 16, while 12 leave
        // 4 over and fail.
        if (section_steps % part.phrase.steps != 0) {
            part.source->Fail(fmt::format("expected a part that fills the section's {} bars evenly, found {}",
                                          section_steps / bar, part.phrase.steps / bar));
        }
        const std::size_t instrument = Enlist(*part.source);
        Phrase whole;
        while (whole.steps < section_steps) whole.Append(part.phrase);
        for (const Phrase::Note& written : whole.notes) AddNote(written, instrument, *part.source);
    }

    void AddNote(const Phrase::Note& written, std::size_t instrument, const Node& source) {
        // Starts are counted from the section's beginning, so a multiple of `bar` is the first
        // step of a bar.
        const bool downbeat = Wrap(written.start, static_cast<float>(bar)) == 0;
        Score::Note note{.start = TimeOf(written.start),
                         .length = TimeOf(written.start + written.length) - TimeOf(written.start),
                         .instrument = instrument,
                         .pitch = PitchOf(written, score.instruments[instrument], source),
                         .weight = written.weight * section.level * (downbeat ? kDownbeatWeight : 1)};
        if (written.grace) {
            // One degree up in the scale, without the written note's bend. For a kit the stroke
            // decides, so the same drum sounds twice.
            const float above = PitchOf({.degree = written.degree + 1, .stroke = written.stroke},
                                        score.instruments[instrument], source);
            // The grace note takes its time from the main one, at most half: of 0.4 s it takes
            // 0.07, of 0.1 s only 0.05.
            const float length = std::min(kGraceLength, note.length / 2);
            score.notes.push_back({note.start, length, instrument, above, note.weight * kGraceWeight});
            note.start += length;
            note.length -= length;
        }
        // The count is rounded and the strokes then share the length evenly: 0.5 s gives 6 strokes
        // of about 0.083 s.
        Strike(note, written.tremolo ? std::max(1, RoundToInt(note.length / kTremoloStroke)) : 1);
    }

    void Strike(Score::Note note, int strokes) {
        const float weight = note.weight;
        note.length /= static_cast<float>(strokes);
        for (int stroke = 0; stroke < strokes; ++stroke) {
            score.notes.push_back(note);
            note.start += note.length;
            // Sets the next stroke's weight, always from the first one's so that the factors do
            // not pile up: 1, 0.6, 0.74, 0.6 and so on.
            note.weight = weight * kTremoloWeights[(stroke + 1) % 2];
        }
    }

    float PitchOf(const Phrase::Note& note, const Instrument& instrument, const Node& source) const {
        if (instrument.IsKit()) {
            // A kit's key comes from the letter alone; degree, octave, tonic and bend play no
            // part.
            const auto key = instrument.strokes.find(note.stroke);
            if (key == instrument.strokes.end()) source.Expected("only the strokes of " + instrument.name);
            return static_cast<float>(key->second);
        }
        if (note.stroke) source.Expected("degrees and no drum strokes");
        // Octave 4 gives 60, middle C. With tonic D, a degree 2 semitones above it and no bend,
        // the key is 60 + 2 + 2 = 64.
        const float pitch =
            static_cast<float>((instrument.octave + 1) * kOctave) + section.Pitch(note.degree) + note.bend;
        if (pitch < 0 || pitch > kHighestKey) source.Expected("notes within the range of MIDI");
        return pitch;
    }

    /// Of a step of the current section, which begins where the score so far ends.
    float TimeOf(float step) const {
        const float progress = step / static_cast<float>(section_steps);
        // Step lengths grow from 1 to 1 + `slow`, and this is their sum up to `step`. With 16
        // steps at tempo 120 and `slow` 0.3, the section takes 16 * 1.1 * 60 / 120 = 8.8 s instead
        // of 8.
        const float stretch = 1 + section.slow * progress * progress / 3;  // the slowing grows as a square
        return score.length + step * stretch * 60 / section.tempo;
    }

    const Node& document;
    const Node& ensemble;
    int bar = 0;
    std::map<std::string, Phrase, std::less<>> patterns;
    Setting piece;
    Setting section;
    int section_steps = 0;
    Score score;
};

}  // namespace

void Instrument::Describe(Fields& fields) {
    fields("program", program);
    fields("octave", octave);
    fields("tune", tune);
    fields("gain", gain);
    fields("pan", pan);
    fields("room", room);
    fields("ring", ring);
    fields("breath", breath);
    fields.Check(program >= 0 && program <= kHighestKey, "program", "a number from 0 to 127");
    fields.Check(gain <= 0, "gain", "at most 0");
    fields.Check(std::abs(pan) <= 1, "pan", "a place from -1 to 1");
    // A single entry is enough to make the instrument a kit, which then takes strokes and no
    // degrees.
    if (const Node* letters = fields.Take("strokes")) {
        for (const Node& key : letters->AsMap()) {
            // The size is in bytes, so a letter outside ASCII is refused in UTF-8.
            if (key.Key().size() != 1) key.Fail("expected a stroke of one letter");
            if (key.AsInt() < 0 || key.AsInt() > kHighestKey) key.Expected("a key from 0 to 127");
            strokes[key.Key().front()] = key.AsInt();
        }
    }
}

Score Score::Read(const Node& document, const Node& ensemble) {
    ensemble.AllowOnly({"maqamat", "instruments"});
    return ScoreReader(document, ensemble).Read();
}

Score Score::Read(const Node& document) {
    return Read(document, Resources::Document("audio/ensemble.yaml"));
}

}  // namespace Marrowvale
