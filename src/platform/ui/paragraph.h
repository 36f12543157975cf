#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/color.h"

namespace Marrowvale {

class Sprite;
struct Glyph;

/// A text turned into glyphs and broken into lines. Lengths are in ems, so that it serves every font size
/// and breaks alike at every resolution.
class Paragraph {
public:
    struct Character {
        char32_t code = 0;
        float advance = 0;
        const Glyph* glyph = nullptr;  // null for an icon
        Sprite* icon = nullptr;
        std::optional<Color> color;
    };
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        bool splits_a_word = false;
    };

    /// Whatever looks like markup but is none shows as it is written.
    void Shape(std::string_view text, bool bold, bool markup);
    /// Breaks at spaces and between Chinese characters, and within a word only if it is longer than a line.
    void Break(float max_width);
    /// Of the lines as they are broken, keeps those before the first that is wider than `max_width`, splits a
    /// word or is the last of `max_lines`, and as much of that one as leaves room for a closing "…"; break it
    /// again afterwards. Gives false, and changes nothing, when every line fits.
    bool Elide(float max_width, std::size_t max_lines);

    const std::vector<Character>& Characters() const { return characters; }
    const std::vector<Line>& Lines() const { return lines; }
    /// That of the longest line.
    float Width() const;
    /// The same if nothing but new lines broke it.
    float NaturalWidth() const { return natural_width; }
    bool SplitsAWord() const { return splits_a_word; }

private:
    /// Adds the line that starts at `begin`, and says where the next one starts.
    std::size_t AddLine(std::size_t begin, float max_width);
    /// Finds the natural width, and leaves the lines broken by new lines alone.
    void Measure();

    std::vector<Character> characters;
    std::vector<Line> lines;
    float natural_width = 0;
    std::optional<float> broken_at;
    bool splits_a_word = false;
    bool bold = false;
};

}  // namespace Marrowvale
