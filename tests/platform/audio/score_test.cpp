/*
 * Reads a small piece written in text and checks the notes, times and error messages that come
 * out, then does the same for faulty effect recipes. The tests share ReadScore, which wraps a
 * pattern and a section in a complete piece, so each test spells out no more than what it is
 * about.
 */
#include "platform/audio/score.h"

#include <gmock/gmock.h>

#include "platform/audio/effect_recipe.h"
#include "platform/resource/node.h"

namespace Marrowvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Four steps to a bar, one step to a second, and middle D (62) for the tonic.
Score ReadScore(const std::string& pattern, const std::string& section) {
    const Node ensemble = Node::Parse(R"(
        maqamat: {bayati: [0, 1.5, 3, 5, 7, 8, 10]}
        instruments: {oud: {octave: 4}, daf: {strokes: {D: 64}}})",
                                      "ensemble.yaml");
    const std::string text =
        "{maqam: bayati, tonic: D, tempo: 60, bar: 4, tail: 2, form: [only, only],\n"
        "patterns: {beat: 'D . . .', tune: \"" +
        pattern + "\"},\nsections: {only: {" + section + "}}}";
    return Score::Read(Node::Parse(text, "piece.yaml"), ensemble);
}

MATCHER_P3(Plays, pitch, start, length, "") {
    // Exact comparison works because the pitches and times used here are multiples of a half,
    // which floating point holds exactly.
    return arg.pitch == pitch && arg.start == start && arg.length == length;
}

TEST(Score, DegreesBecomeTimedPitchesWithQuarterTones) {
    // Degree 2 is 62 + 1.5 = 63.5, held for two steps. The bracket splits one step in half: `7,`
    // is an octave down, 62 + 10 - 12 = 60, and `1'+` an octave and a quarter tone up, 62 + 12 +
    // 0.5 = 74.5. The second round starts at 4, and 4 + 4 + 2 gives a length of 10.
    const Score score = ReadScore("2 - (7, 1'+) .", "oud: tune");
    EXPECT_THAT(std::vector(score.notes.begin(), score.notes.begin() + 4),
                ElementsAre(Plays(63.5, 0, 2), Plays(60, 2, 0.5), Plays(74.5, 2.5, 0.5), Plays(63.5, 4, 2)));
    EXPECT_EQ(score.length, 10);
}

TEST(Score, PatternsMoveAlongTheScaleAndShortPartsRepeat) {
    Score score = ReadScore("1 . . .", "oud: tune+1 rest tune-1*2, daf: beat, tempo: 120");
    // Four bars of 2 seconds at this tempo make 8, so the second round of the form is dropped.
    std::erase_if(score.notes, [](const Score::Note& note) { return note.start >= 8; });
    // The tune moves one degree up to 63.5 and one down to 60, not by semitones, and the single
    // bar of the drum fills all four bars.
    EXPECT_THAT(score.notes,
                ElementsAre(Plays(63.5, 0, 0.5), Plays(64, 0, 0.5), Plays(64, 2, 0.5), Plays(60, 4, 0.5),
                            Plays(64, 4, 0.5), Plays(60, 6, 0.5), Plays(64, 6, 0.5)));
}

TEST(Score, MistakesSayWhereAndWhat) {
    const struct {
        const char* pattern;
        const char* section;
        const char* message;
    } cases[] = {
        {"1 2 3 4 | 1 2 3", "oud: tune", "piece.yaml:2: bar 2: expected 4 steps, found 3"},
        {"1 . - 2", "oud: tune", "a note to hold"},
        {"1 2 3 8", "oud: tune", "found '8'"},
        {"1 2 3 (4 5", "oud: tune", "a closing bracket"},
        {"1 2 3 4", "oud: tuna", "piece.yaml:3: expected a pattern, found 'tuna'"},
        {"1 2 3 4", "lute: tune", "found 'lute'"},
        {"1 2 3 4", "daf: tune", "strokes of daf"},
        {"1 2 3 4", "oud: tune*3, daf: beat*2", "3 bars evenly"},
    };
    // The last case fails because two bars of drum do not go evenly into three of tune.
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { ReadScore(mistake.pattern, mistake.section); },
                    ThrowsMessage<ContentError>(HasSubstr(mistake.message)));
    }
}

TEST(EffectRecipe, RefusesLayersThatCannotSound) {
    // A tone lacks its pitch in the first entry, and the last gives one note for two starting
    // times.
    for (const std::string layer :
         {"{wave: Tone, decay: 1}", "{wave: Noise, decay: 0}", "{wave: Noise, decay: 1, band: [400, 0]}",
          "{wave: Noise, decay: 1, at: []}", "{wave: Pluck, pitch: 99, decay: 1, at: [0, 1], notes: [3]}"}) {
        EXPECT_THROW(EffectRecipe::Read(Node::Parse("layers: [" + layer + "]", "thud.yaml")), ContentError)
            << layer;
    }
}

}  // namespace
}  // namespace Marrowvale
