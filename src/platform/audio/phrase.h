#pragma once

#include <string_view>
#include <vector>

namespace Marrowvale {

class Node;

/// Whole bars of one voice, in degrees of a scale that is chosen later.
///
///     1 - 2 3 (4 3) 2^ 1&5, . | 5~ - - - 4! . 3 2?
struct Phrase {
    struct Note {
        float start = 0;  // in steps
        float length = 0;
        int degree = 0;   // 0 is the tonic, 7 its octave
        float bend = 0;   // semitones off the scale
        char stroke = 0;  // a drum's letter, in place of a degree
        float weight = 1;
        bool tremolo = false;
        bool grace = false;
    };

    /// Throws a `ContentError` on a sign it does not know and on a bar that has not `bar` steps.
    static Phrase Parse(const Node& text, int bar);

    /// Adds `next` at the end, moved up by `degrees`.
    void Append(const Phrase& next, int degrees = 0);

    std::vector<Note> notes;
    int steps = 0;
};

inline constexpr int kScaleDegrees = 7;

/// The runs of characters between blanks.
std::vector<std::string_view> SplitWords(std::string_view text);

}  // namespace Marrowvale
