#pragma once

#include <string>
#include <string_view>

#include "platform/math/color.h"
#include "platform/ui/paragraph.h"
#include "platform/ui/widget.h"

namespace Marrowvale {

/// Shows words within its widget's padding. Setting the text that it already shows costs one comparison.
///
/// Markup: `<b>bold</b>`, `<color=danger>a palette name or #RRGGBB</color>` and `<icon=items/wood>`.
///
/// A text that does not fit its box, once it has shrunk to `min_size`, reaches out of it; with `elide` it
/// ends in "…" where the box does instead, which suits a name that comes from a player or a file.
class Text final : public WidgetPart {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    /// Of a longer text only this many characters are kept, and a "…" after them: no box shows more.
    static constexpr std::size_t kLongestShown = 4096;

    /// A text of content in the current language: an `{en, zh}` pair, or a plain value without any letters.
    static std::string Read(const Node& node, Fields& fields);

    void Describe(Fields& fields) override;

    /// As it was set, but cut to `kLongestShown`.
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);
    void SetNumber(int value);
    /// What it shows, without markup.
    std::string PlainText() const;
    /// Characters without markup; an icon counts as one.
    int CharacterCount() const;
    /// Shows only the first `count` characters, where they lie in the whole text. A new text shows in full.
    void SetVisibleCharacters(int count) { visible_characters = count; }
    int VisibleCharacters() const { return std::min(visible_characters, CharacterCount()); }

    float FontSize() const { return size; }
    void SetFontSize(float value);

    /// The screen rectangle that the words take up, which is larger than the widget when they do not fit.
    Rect InkRect() const;
    /// As it is shown, elided where it must be.
    const Paragraph& GetParagraph() const;

    Color color = Color::Hex(0x33230F);

private:
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(DrawList& list) const override;
    int Depth() const override { return 1; }

    /// The whole text, shaped.
    const Paragraph& Shaped() const;
    const Paragraph& Shown() const { return elided ? *elided : paragraph; }
    /// Breaks the lines at the largest size that fits `room`, and gives that size.
    float FitInto(Vector2 room) const;
    /// The same for the widget as it lies, in pixels.
    float FitOnScreen() const;
    float BlockHeight(const Paragraph& lines, float em) const;
    /// The screen rectangle of all lines together.
    Rect Place(float em) const;
    float Indent(float spare) const;
    void DrawPass(DrawList& list, float em, Vector2 shift, float spread, const Color* only) const;

    std::string text;
    float size = 24;
    float min_size = 0;  // when above 0, it shrinks down to this to fit
    float line_spacing = 1.25f;
    Align align = Align::Left;
    VerticalAlign valign = VerticalAlign::Middle;
    bool bold = false;
    bool wrap = true;
    bool markup = true;
    bool elide = false;
    Color outline = Color::Black().WithAlpha(0);
    Color shadow = Color::Black().WithAlpha(0);
    int visible_characters = std::numeric_limits<int>::max();

    mutable Paragraph paragraph;
    mutable std::optional<Paragraph> elided;  // while the whole does not fit
    mutable bool shaped = false;
    mutable std::optional<Vector2> fitted_room;
    mutable float fitted_size = 0;
};

}  // namespace Marrowvale
