/*
 * Turns written music into timed notes, with starts and lengths counted in steps. `PhraseParser`
 * takes the words in order: a bar line checks the bar, any other word outside brackets fills one
 * step, and a bracketed group shares one. `ReadStep` then sorts them into holds, rests and chords.
 * A parser serves one text, since `Parse` moves its phrase out.
 */
#include "platform/audio/phrase.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "platform/resource/node.h"

namespace Marrowvale {
namespace {

constexpr float kAccent = 1.22f;
constexpr float kSoft = 0.68f;

class PhraseParser {
public:
    PhraseParser(const Node& text, int bar) : text(text), bar(bar) {}

    Phrase Parse() {
        std::vector<std::string_view> group;  // the words that share the current step
        bool bracketed = false;
        for (std::string_view word : SplitWords(text.AsString())) {
            // Inside brackets a bar line is taken for a note, and fails as one.
            if (word == "|" && !bracketed) {
                CloseBar();
                continue;
            }
            if (!bracketed && word.starts_with('(')) {
                word.remove_prefix(1);
                bracketed = true;
            }
            if (bracketed && word.ends_with(')')) {
                word.remove_suffix(1);
                bracketed = false;
            }
            group.push_back(word);
            if (bracketed) continue;
            ReadStep(group);
            group.clear();
        }
        if (bracketed) Fail("a closing bracket", "the end");
        // The end of the text closes the last bar, so a bar line written there would leave an
        // empty bar, which fails.
        CloseBar();
        return std::move(phrase);
    }

private:
    void CloseBar() {
        const int steps = phrase.steps - closed_bars * bar;
        // Comes before the count goes up, as `Fail` names the bar by it. In bars of 4, a second
        // bar that closes at step 7 is reported as bar 2 with 3 steps.
        if (steps != bar) Fail(fmt::format("{} steps", bar), std::to_string(steps));
        ++closed_bars;
    }

    // In "1 (- 2)" each word in brackets is worth 0.5: the first note grows to 1.5 steps, and the
    // second starts at 1.5 and lasts 0.5.
    void ReadStep(const std::vector<std::string_view>& words) {
        const float length = 1 / static_cast<float>(words.size());
        auto start = static_cast<float>(phrase.steps++);
        for (const std::string_view word : words) {
            if (word == "-") {
                Hold(length);
            } else {
                // A rest leaves this at 0, so a hold right after it fails.
                sounding = 0;
                if (word != ".") ReadChord(word, start, length);
            }
            start += length;
        }
    }

    void Hold(float length) {
        if (sounding == 0) Fail("a note to hold", "'-'");
        // A chord's notes are the last in the list, so they all grow together. The count outlasts
        // steps and bars, which lets a hold cross a bar line.
        for (Phrase::Note& note : std::span(phrase.notes).last(sounding)) note.length += length;
    }

    void ReadChord(std::string_view word, float start, float length) {
        const std::size_t joint = word.find('&');
        phrase.notes.push_back(ReadNote(word.substr(0, joint), {.start = start, .length = length}));
        ++sounding;
        if (joint != std::string_view::npos) ReadChord(word.substr(joint + 1), start, length);
    }

    Phrase::Note ReadNote(std::string_view word, Phrase::Note note) const {
        // An empty word, as after the joint in "1&", becomes a blank and fails below.
        const char head = word.empty() ? ' ' : word.front();
        if (head >= '1' && head <= '7') {
            // Degrees count from 0, so '1' is 0 and '7' is 6.
            note.degree = head - '1';
        } else if (std::isalpha(static_cast<unsigned char>(head))) {
            note.stroke = head;
        } else {
            Fail("a degree from 1 to 7 or a drum stroke", fmt::format("'{}'", word));
        }
        // Signs add up: "1#+" bends by 1.5, and "1!!" is weighted by 1.22 twice. The letters 'b'
        // and 'd' are strokes at the head of a word and bends only after it.
        for (const char sign : word.substr(1)) ApplySign(sign, note);
        return note;
    }

    void ApplySign(char sign, Phrase::Note& note) const {
        switch (sign) {
            case '\'': note.degree += kScaleDegrees; break;
            case ',': note.degree -= kScaleDegrees; break;
            case '#': note.bend += 1; break;
            case 'b': note.bend -= 1; break;
            case '+': note.bend += 0.5f; break;
            case 'd': note.bend -= 0.5f; break;
            case '!': note.weight *= kAccent; break;
            case '?': note.weight *= kSoft; break;
            case '~': note.tremolo = true; break;
            case '^': note.grace = true; break;
            default: Fail("one of the signs ' , # b + d ! ? ~ ^", fmt::format("'{}'", sign));
        }
    }

    [[noreturn]] void Fail(std::string_view expected, std::string_view found) const {
        text.Fail(fmt::format("bar {}: expected {}, found {}", closed_bars + 1, expected, found));
    }

    const Node& text;
    int bar;
    Phrase phrase;
    int closed_bars = 0;
    std::size_t sounding = 0;  // how many of the last notes a hold would lengthen
};

}  // namespace

Phrase Phrase::Parse(const Node& text, int bar) {
    return PhraseParser(text, bar).Parse();
}

void Phrase::Append(const Phrase& next, int degrees) {
    for (Note note : next.notes) {
        // After 8 steps, a note at 2.5 moves to 10.5. `steps` must not grow until the loop is
        // done, or later notes would shift too far.
        note.start += static_cast<float>(steps);
        note.degree += degrees;
        notes.push_back(note);
    }
    steps += next.steps;
}

// The words are views into `text`, which must outlive them. A tab is no blank here and stays in
// its word.
std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kBlanks = " \n";
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(kBlanks); start != std::string_view::npos;) {
        const auto end = text.find_first_of(kBlanks, start);
        // For a last word with no blank after it `end` is npos: `substr` cuts the count to what is
        // left, and the next search ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

}  // namespace Marrowvale
