/*
 * Turns text into characters with advances and groups them into lines. Shape goes first and ends
 * by measuring the natural width; Break then regroups the same characters for a given width
 * without shaping them again. Elide judges the lines of the latest Break and cuts the characters
 * themselves, so the lost text returns only with another Shape.
 */
#include "platform/ui/paragraph.h"

#include "platform/ui/font.h"
#include "platform/ui/palette.h"
#include "platform/ui/sprite.h"
#include "platform/ui/utf8.h"

namespace Marrowvale {
namespace {

// Lies outside the ranges of IsChinese, so an icon parts from Latin text only at a space, but may
// part from a Chinese character without one.
constexpr char32_t kIconCode = 0xFFFC;
constexpr char32_t kEllipsis = 0x2026;
constexpr float kIconAdvance = 1.3f;
/// A line may be this much too long, so that rounding never wraps a text in a box made to its measure.
constexpr float kSlack = 0.01f;

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》〉」』】〕”’…—·％～,.;:?!)]%";
constexpr std::u32string_view kNeverLast = U"（《〈「『【〔“‘([";

bool IsChinese(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

// A break falls after a run of spaces, never before it. Without spaces, one Chinese neighbour is
// enough to allow it; otherwise only a hyphen before a small letter does, so "well-known" may
// break but "10-20" may not.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ') return false;
    if (before == ' ') return true;
    if (!IsChinese(before) && !IsChinese(after)) return before == '-' && after >= 'a' && after <= 'z';
    return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

/// What the tags so far have switched on.
struct Markup {
    /// Takes a tag off the front of `text`, if there is one.
    bool Take(std::string_view& text, std::vector<Paragraph::Character>& characters) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        if (end == text.npos || !Apply(text.substr(1, end - 1), characters)) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag, std::vector<Paragraph::Character>& characters) {
        // Without a '=' the npos + 1 wraps to 0 and the value is the whole tag, which no branch
        // then reads.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "/color") {
            // Tags do not nest: this drops the colour altogether instead of going back to an outer
            // one.
            color.reset();
        } else if (const auto named = tag.starts_with("color=") ? Palette::Find(value) : std::nullopt) {
            color = named;
        } else if (Sprite* icon = tag.starts_with("icon=") ? Sprite::Find(value) : nullptr) {
            characters.push_back({.code = kIconCode, .advance = kIconAdvance, .icon = icon});
        } else {
            // An unknown colour or icon ends up here too, and its tag is shown as text.
            return false;
        }
        return true;
    }

    bool bold = false;
    std::optional<Color> color;
};

}  // namespace

void Paragraph::Shape(std::string_view text, bool bold, bool markup) {
    characters.clear();
    this->bold = bold;
    Markup style;
    while (!text.empty()) {
        if (markup && style.Take(text, characters)) continue;
        const char32_t code = Utf8::Take(text);
        // Control characters borrow the glyph of the space but keep their own code, by which
        // AddLine recognises a new line.
        const Glyph& glyph = Font::Find(code < ' ' ? ' ' : code, bold || style.bold);
        characters.push_back({.code = code, .advance = glyph.advance, .glyph = &glyph, .color = style.color});
    }
    Measure();
}

void Paragraph::Measure() {
    // Both resets must precede Break, which limits the width to the natural one and returns early
    // if the lines already match; old values would keep the lines of the former text.
    broken_at.reset();
    natural_width = kInfinity;
    Break(kInfinity);
    natural_width = Width();
    // Recorded in place of infinity, so that a later Break at this width or more returns at once.
    broken_at = natural_width;
}

bool Paragraph::Elide(float max_width, std::size_t max_lines) {
    if (lines.empty()) return false;
    const auto fits = [&](const Line& line) {
        return line.width <= max_width + kSlack && !line.splits_a_word;
    };
    std::size_t last = 0;
    // Stops at the first line that does not fit or at the last one allowed; a max_lines of 0
    // counts as 1.
    while (last + 1 < std::min(lines.size(), std::max<std::size_t>(max_lines, 1)) && fits(lines[last]))
        ++last;
    if (last + 1 == lines.size() && fits(lines[last])) return false;

    const Line line = lines[last];
    const Glyph& dots = Font::Find(kEllipsis, bold);
    float pen = 0;
    std::size_t end = line.begin;
    // With advances of 1 and a width of 5, "abcdefgh" becomes "abcd…". If there is no room beside
    // the dots, they stand alone.
    while (end < line.end && pen + characters[end].advance + dots.advance <= max_width + kSlack)
        pen += characters[end++].advance;
    while (end > line.begin && characters[end - 1].code == ' ') --end;
    const std::optional<Color> color = end > 0 ? characters[end - 1].color : std::nullopt;
    characters.erase(characters.begin() + static_cast<std::ptrdiff_t>(end), characters.end());
    characters.push_back({.code = kEllipsis, .advance = dots.advance, .glyph = &dots, .color = color});
    Measure();
    return true;
}

void Paragraph::Break(float max_width) {
    max_width = std::min(max_width, natural_width);
    if (broken_at && std::abs(*broken_at - max_width) < kSlack / 2) return;
    broken_at = max_width;
    lines.clear();
    splits_a_word = false;
    // Ends because AddLine takes at least one character, however narrow the line. A new line at
    // the very end adds no empty line.
    for (std::size_t begin = 0; begin < characters.size();) begin = AddLine(begin, max_width + kSlack);
}

std::size_t Paragraph::AddLine(std::size_t begin, float max_width) {
    Line line{begin, begin, 0};
    std::optional<Line> at_last_chance;
    float pen = 0;
    for (; line.end < characters.size(); ++line.end) {
        const Character& character = characters[line.end];
        if (character.code == '\n') {
            lines.push_back(line);
            return line.end + 1;
        }
        // Remembers the line as it was before this character. For "ab cd" at width 4, the chance
        // comes before 'c' with a width of 2; 'd' overflows, and the next line starts at 'c'.
        if (line.end > begin && MayBreakBetween(characters[line.end - 1].code, character.code))
            at_last_chance = line;

        pen += character.advance;
        if (character.code == ' ') continue;  // spaces hang over the end
        if (pen > max_width && line.end > begin) {
            line.splits_a_word = !at_last_chance;
            splits_a_word |= line.splits_a_word;
            line = at_last_chance.value_or(line);
            break;
        }
        line.width = pen;
    }
    lines.push_back(line);
    return line.end;
}

float Paragraph::Width() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
}

}  // namespace Marrowvale
