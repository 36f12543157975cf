/*
 * Shapes a string into a `Paragraph`, then measures, fits and draws it. Shaping is independent of
 * font size: the paragraph's lengths are in ems, and each user multiplies by its own size. Three
 * results are kept between calls: the shaped paragraph, the size fitted to a room, and an elided
 * copy; new text drops them all, a new font size only the fit. Measuring and fitting break the
 * lines of the same paragraph, so `FitOnScreen` must run before `Place` or `DrawPass` relies on
 * them.
 */
#include "platform/ui/text.h"

#include "platform/base/text.h"
#include "platform/resource/fields.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/palette.h"
#include "platform/ui/utf8.h"

namespace Marrowvale {
namespace {

// In ems.
constexpr float kBaselineBelowMiddle = 0.33f;
constexpr float kIconSize = 1.2f;
constexpr float kOutlineWidth = 0.075f;
constexpr float kShadowDrop = 0.06f;

/// How far words may reach over their box, in canvas units, and still count as fitting.
constexpr float kFitSlack = 0.5f;

/// Numbers, signs and icons read the same in both languages.
bool NeedsTranslation(std::string_view text) {
    bool in_tag = false;
    for (const char32_t code : Utf8::Decode(text)) {
        if (code == '<' || code == '>') in_tag = code == '<';
        // The range test comes first because `std::isalpha` accepts only values that fit an
        // unsigned char.
        const bool latin = code < 0x80 && std::isalpha(static_cast<int>(code));
        if (!in_tag && (latin || code >= 0x2E80)) return true;
    }
    return false;
}

}  // namespace

std::string Text::Read(const Node& node, Fields& fields) {
    // A scalar such as "250" is taken as it stands; one with words is read as a `LocalText`, like
    // any other node.
    if (node.IsScalar() && !NeedsTranslation(node.AsString())) return node.AsString();
    LocalText both;
    fields.Read(node, both);
    return both.Get();
}

void Text::Describe(Fields& fields) {
    WidgetPart::Describe(fields);
    if (const Node* node = fields.Take("text")) text = Read(*node, fields);
    fields("size", size);
    fields("min_size", min_size);
    fields.Check(min_size >= 0, "min_size", "a size of 0 or more");
    fields("line_spacing", line_spacing);
    fields("align", align);
    fields("valign", valign);
    fields("bold", bold);
    fields("wrap", wrap);
    fields("markup", markup);
    fields("elide", elide);
    Palette::Field(fields, "color", color);
    Palette::Field(fields, "outline", outline);
    Palette::Field(fields, "shadow", shadow);
    fields.Check(size > 0, "size", "a size above 0");
}

void Text::SetText(std::string_view value) {
    const std::string_view kept = FirstCharacters(value, kLongestShown);
    if (kept.size() == value.size()) {
        if (text == value) return;
        text = value;
    } else {
        std::string cut = std::string(kept) + "…";
        // Compared in its cut form, so setting the same overlong text again does not shape it
        // anew.
        if (text == cut) return;
        text = std::move(cut);
    }
    shaped = false;
    // New text shows in full, so a gradual reveal must set its count after `SetText`. Setting the
    // same text returns earlier and leaves the count alone.
    visible_characters = std::numeric_limits<int>::max();
    InvalidateLayout();
}

void Text::SetNumber(int value) {
    SetText(std::to_string(value));
}

std::string Text::PlainText() const {
    std::u32string plain;
    for (const Paragraph::Character& character : GetParagraph().Characters()) {
        // Icons have no glyph and are left out.
        if (character.glyph) plain += character.code;
    }
    return Utf8::Encode(plain);
}

int Text::CharacterCount() const {
    return static_cast<int>(GetParagraph().Characters().size());
}

void Text::SetFontSize(float value) {
    // Sizes of 0 or less are ignored, since widths are divided by the size.
    if (size == value || value <= 0) return;
    size = value;
    fitted_room.reset();
    InvalidateLayout();
}

const Paragraph& Text::GetParagraph() const {
    // What an elided text shows depends on its room, so the fit must be current first.
    if (elide) {
        GetWidget().Refresh();
        FitOnScreen();
    }
    Shaped();
    return Shown();
}

const Paragraph& Text::Shaped() const {
    if (!shaped) {
        paragraph.Shape(text, bold, markup);
        shaped = true;
        fitted_room.reset();
        elided.reset();
    }
    return paragraph;
}

// The whole text is measured, elided or not, so that a box that follows its text never shrinks to what it
// shows of it.
float Text::PreferredWidth() const {
    return std::ceil(Shaped().NaturalWidth() * size) + GetWidget().Padding().Total().x;
}

float Text::PreferredHeight(float width) const {
    const Vector2 padding = GetWidget().Padding().Total();
    Shaped();
    // This overwrites the line breaks used for drawing; `FitInto` makes them again.
    paragraph.Break(wrap ? (width - padding.x) / size : kInfinity);
    return std::ceil(BlockHeight(paragraph, size)) + padding.y;
}

float Text::BlockHeight(const Paragraph& lines, float em) const {
    // An empty text keeps a line's room, so that nothing jumps when it is filled.
    return static_cast<float>(std::max<std::size_t>(lines.Lines().size(), 1)) * line_spacing * em;
}

float Text::FitInto(Vector2 room) const {
    Shaped();
    const auto width_at = [&](float em) { return wrap ? room.x / em : kInfinity; };
    const auto fits = [&](float em) {
        paragraph.Break(width_at(em));
        // The gap below the last row does not count. Two rows at an em of 20 and a spacing of 1.2
        // fill 48, less 4, so they fit a height of 43.6 with the slack.
        return paragraph.Width() * em <= room.x + kFitSlack && !paragraph.SplitsAWord() &&
               BlockHeight(paragraph, em) - (line_spacing - 1) * em <= room.y + kFitSlack;
    };
    // Changes of room up to 0.05 units keep the earlier fit, which spares the search below.
    if (!fitted_room || Distance(*fitted_room, room) > kFitSlack / 10) {
        fitted_room = room;
        fitted_size = size;
        elided.reset();
        // Shrinks a unit at a time: from 20.5 with a minimum of 18 it tries 20.5, 19.5 and 18.5,
        // then settles for 18 untested. A `min_size` of 0 turns shrinking off.
        while (min_size > 0 && fitted_size > min_size && !fits(fitted_size))
            fitted_size = std::max(fitted_size - 1, min_size);
        if (elide && !fits(fitted_size)) {
            const float em = fitted_size;
            // The height test solved for rows: 43.6 + 0.5 + 4 over 24 gives 2. At least one row is
            // asked for, however low the room.
            const float rows =
                std::floor((room.y + kFitSlack + (line_spacing - 1) * em) / (line_spacing * em));
            // Works on a copy, because the full paragraph is still needed for measuring.
            elided = paragraph;
            if (!elided->Elide((room.x + kFitSlack) / em, static_cast<std::size_t>(std::max(rows, 1.0f))))
                elided.reset();
        }
    }
    // Measuring may have broken the lines for another width since.
    paragraph.Break(width_at(fitted_size));
    if (elided) elided->Break(width_at(fitted_size));
    return fitted_size;
}

float Text::FitOnScreen() const {
    const float scale = GetWidget().GetAppearance().scale;
    // Fits in canvas units and returns screen pixels: at scale 2, a room 300 wide is fitted as
    // 150, and a size of 18 comes back as 36. A scale of 0 would divide by zero.
    return scale > 0 ? FitInto(GetWidget().InnerScreenRect().Size() / scale) * scale : 0;
}

float Text::Indent(float spare) const {
    // Values of 0, 1 and 2 put none, half or all of the spare width on the left.
    return spare * static_cast<float>(align) / 2;
}

Rect Text::Place(float em) const {
    const Rect box = GetWidget().InnerScreenRect();
    const Vector2 block{Shown().Width() * em, BlockHeight(Shown(), em)};
    const float left = box.min.x + Indent(box.Width() - block.x);
    // Measured down from the top, as y grows upward; `valign` shares out the spare height as
    // `Indent` does the width.
    const float top = box.max.y - (box.Height() - block.y) * static_cast<float>(valign) / 2;
    return {{left, top - block.y}, {left + block.x, top}};
}

Rect Text::InkRect() const {
    GetWidget().Refresh();
    const float em = FitOnScreen();
    const Rect block = Place(em);
    // Half the extra line spacing lies above the first row and half below the last: 5 pixels each
    // at an em of 20 and a spacing of 1.5.
    const Vector2 leading{0, (line_spacing - 1) * em / 2};
    return {block.min + leading, block.max - leading};
}

void Text::Draw(DrawList& list) const {
    if (text.empty()) return;
    const float em = FitOnScreen();
    const float spread = outline.a > 0 ? std::max(1.0f, em * kOutlineWidth) : 0;
    // Drawn from back to front, so that the letters cover the outline and both cover the shadow.
    // The shadow takes the outline's spread too, to match the outlined shape.
    if (shadow.a > 0) DrawPass(list, em, {0, -std::max(1.0f, std::round(em * kShadowDrop))}, spread, &shadow);
    if (outline.a > 0) DrawPass(list, em, {}, spread, &outline);
    DrawPass(list, em, {}, 0, nullptr);
}

// With `only` set, glyphs are drawn in that one colour and icons are skipped; null draws icons,
// and letters in their own colours.
void Text::DrawPass(DrawList& list, float em, Vector2 shift, float spread, const Color* only) const {
    const Rect block = Place(em);
    // Limits what is drawn, not what is laid out, so letters stay in place as more of them appear.
    const auto visible = static_cast<std::size_t>(std::max(visible_characters, 0));
    const Paragraph& lines = Shown();
    float middle = block.max.y - line_spacing * em / 2;
    for (const Paragraph::Line& line : lines.Lines()) {
        Vector2 pen{block.min.x + Indent(block.Width() - line.width * em),
                    middle - kBaselineBelowMiddle * em};
        for (std::size_t i = line.begin; i < std::min(line.end, visible); ++i) {
            const Paragraph::Character& character = lines.Characters()[i];
            const float advance = character.advance * em;
            if (character.glyph && character.code > ' ') {
                const Color ink = only ? *only : character.color.value_or(color.WithAlpha(1));
                // The text's own alpha fades every pass: an outline at 0.5 on a text at 0.5 is
                // drawn at 0.25.
                list.AddGlyph(*character.glyph, pen + shift, em, spread, ink.WithAlpha(ink.a * color.a));
            } else if (character.icon && !only) {
                const Vector2 center{pen.x + advance / 2, middle};
                const Vector2 half = Vector2{1, 1} * (kIconSize * em / 2);
                list.AddSprite(*character.icon, {center - half, center + half}, Color{}.WithAlpha(color.a));
            }
            // Spaces and skipped icons advance the pen too, which keeps the passes aligned.
            pen.x += advance;
        }
        middle -= line_spacing * em;
    }
}

}  // namespace Marrowvale
