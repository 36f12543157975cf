/*
 * Checks how text is broken into lines, drawn, shrunk and cut short. Broken drives a Paragraph
 * alone, without a canvas, and the other tests show a Text widget through the fixture. Widths for
 * Broken are in ems, so a Chinese character takes one unit. The widget tests read back the draw
 * list, the ink or the plain text, because those tell what reached the screen and not merely what
 * was set.
 */
#include "platform/ui/text.h"

#include <gmock/gmock.h>

#include "platform/base/language.h"
#include "platform/resource/node.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_probe.h"
#include "platform/ui/utf8.h"
#include "ui_fixture.h"

namespace Marrowvale {
namespace {

using TextTest = UiFixture;

/// The lines with a bar after each.
std::string Broken(std::string_view text, float ems) {
    Paragraph paragraph;
    // Shape has to come first, since Break divides the characters that it prepares. Lines refer to
    // those characters by index, with `end` one past the last.
    paragraph.Shape(text, false, true);
    paragraph.Break(ems);
    std::u32string lines;
    for (const Paragraph::Line& line : paragraph.Lines()) {
        for (std::size_t i = line.begin; i < line.end; ++i) lines += paragraph.Characters()[i].code;
        lines += '|';
    }
    return Utf8::Encode(lines);
}

TEST_F(TextTest, BreaksLinesAsEachScriptWants) {
    EXPECT_EQ(Broken("dates and barley", 4.5f), "dates and |barley|");
    EXPECT_EQ(Broken("one\n\ntwo", 100), "one||two|");
    EXPECT_EQ(Broken("商队抵达水井", 4), "商队抵达|水井|");
    // A full stop may not begin a line, so it takes 达 down with it. In the next case an opening
    // bracket may not end a line and moves down alone, and after that 1200 stays in one piece.
    EXPECT_EQ(Broken("商队抵达。水井", 4), "商队抵|达。水井|");
    EXPECT_EQ(Broken("商队抵（水井）", 4), "商队抵|（水井）|");
    EXPECT_EQ(Broken("共有三1200人", 4), "共有三|1200人|");
    // Even with no width at all a line takes one character, without which breaking could never
    // finish.
    EXPECT_EQ(Broken("ab", 0), "a|b|");
}

TEST_F(TextTest, ShowsWhatIsNoMarkupAsWritten) {
    // Only tags that are understood disappear. A colour with an unknown name stays in the text as
    // it was written.
    EXPECT_EQ(Broken("<b>a</b> <color=danger>b</color> 1<2 <color=mauve>", 100), "a b 1<2 <color=mauve>|");
    // The two bytes begin a character of three that never comes. They turn into one replacement
    // mark, and the z after them is kept.
    EXPECT_EQ(Broken("a\xE5\x95z", 100), "a\uFFFDz|");
}

TEST_F(TextTest, TypewriterRevealsCharactersInPlace) {
    Show("{T: {anchor: center, Text: {align: Center, text: {en: '<b>ab</b>商队', zh: 商}}}}");
    DrawList whole, part;
    Ui::Draw(whole);
    The<Text>("T").SetVisibleCharacters(3);
    Ui::Draw(part);
    ASSERT_EQ(whole.Items().size(), 4u);
    ASSERT_EQ(part.Items().size(), 3u);
    // The text is centred, so the third character would shift if only the visible part were laid
    // out.
    EXPECT_EQ(part.Items()[2].rect, whole.Items()[2].rect);
}

TEST_F(TextTest, ShrinksToFit) {
    Show(
        "{T: {anchor: center, size: [100, 40], Text: {size: 40, min_size: 10, wrap: false, text: "
        "'1234567890'}}}");
    EXPECT_LE(The<Text>("T").InkRect().Width(), 100.5f);
    // The lower bound catches text that has shrunk further than the box demands.
    EXPECT_GT(The<Text>("T").InkRect().Width(), 90);
}

TEST_F(TextTest, AnElidedTextEndsInDotsWhereItsBoxEndsInEitherScript) {
    std::string chinese;
    for (int i = 0; i < 40; ++i) chinese += "萨利姆";
    struct Case {
        std::string box;  // its size, then how its words are laid out
        std::string text;
        bool whole;
    };
    const Case cases[] = {
        {"[300, 40], wrap: false", "Salim ibn Abd al-Rahman al-Baghdadi the Elder", false},
        {"[300, 40], wrap: false", chinese, false},
        {"[300, 40], size: 30, min_size: 16, wrap: false", "Salim ibn Abd al-Rahman", true},
        {"[300, 90], line_spacing: 1.2",
         "Salim ibn Abd al-Rahman al-Baghdadi of the river gate and of the palm grove by the old well",
         false},
        {"[300, 90]", std::string(200, 'W'), false},
        {"[300, 40]", "Salim", true},
    };
    for (const Case& each : cases) {
        // The string is cut after the bracket: "[300, 40], wrap: false" gives the size, and ",
        // wrap: false" is added to the fields of Text.
        const std::size_t fields = each.box.find(']') + 1;
        Show("{T: {anchor: center, size: " + each.box.substr(0, fields) + ", Text: {elide: true" +
             each.box.substr(fields) + "}}}");
        Text& text = The<Text>("T");
        text.SetText(each.text);
        Step();
        EXPECT_THAT(UiProbe::Audit(), testing::IsEmpty()) << each.box << " " << each.text;
        const std::string shown = text.PlainText();
        if (each.whole) {
            EXPECT_EQ(shown, each.text);
        } else {
            ASSERT_TRUE(shown.ends_with("…")) << shown;
            // The dots are three bytes in UTF-8, so size() takes them off whole. What is left must
            // be the beginning of the text, unchanged.
            EXPECT_TRUE(each.text.starts_with(shown.substr(0, shown.size() - std::string("…").size())))
                << shown;
        }
        canvas->SetActive(false);
    }
}

TEST_F(TextTest, NoTextShapesMoreThanABoxCouldEverShow) {
    Show("{T: {anchor: center, size: [300, 40], Text: {wrap: false, elide: true}}}");
    Text& text = The<Text>("T");
    text.SetText(std::string(std::size_t{10} << 20, 'W'));
    Step();
    EXPECT_EQ(text.GetText(), std::string(Text::kLongestShown, 'W') + "…");
    // The text is ten million letters and more, but a box 300 wide has room for few, so hardly any
    // of them may be shaped.
    EXPECT_LE(text.CharacterCount(), 40);
}

TEST_F(TextTest, WordsInContentNeedBothLanguages) {
    // A bare word in content is refused because it has no Chinese form, while the bare digits in
    // the other tests are accepted.
    EXPECT_THROW(Show("{T: {text: Barley}}"), ContentError);
    Language::SetCode("zh");
    Show("{T: {text: {en: Barley, zh: 大麦}}}");
    EXPECT_EQ(The<Text>("T").GetText(), "大麦");
}

}  // namespace
}  // namespace Marrowvale
