#include "platform/ui/text.h"

#include "platform/base/language.h"
#include "platform/resource/node.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/ui.h"
#include "platform/ui/utf8.h"
#include "ui_fixture.h"

namespace Marrowvale {
namespace {

using TextTest = UiFixture;

/// The lines with a bar after each.
std::string Broken(std::string_view text, float ems) {
    Paragraph paragraph;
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
    EXPECT_EQ(Broken("商队抵达。水井", 4), "商队抵|达。水井|");
    EXPECT_EQ(Broken("商队抵（水井）", 4), "商队抵|（水井）|");
    EXPECT_EQ(Broken("共有三1200人", 4), "共有三|1200人|");
    EXPECT_EQ(Broken("ab", 0), "a|b|");
}

TEST_F(TextTest, ShowsWhatIsNoMarkupAsWritten) {
    EXPECT_EQ(Broken("<b>a</b> <color=danger>b</color> 1<2 <color=mauve>", 100), "a b 1<2 <color=mauve>|");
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
    EXPECT_EQ(part.Items()[2].rect, whole.Items()[2].rect);
}

TEST_F(TextTest, ShrinksToFit) {
    Show(
        "{T: {anchor: center, size: [100, 40], Text: {size: 40, min_size: 10, wrap: false, text: "
        "'1234567890'}}}");
    EXPECT_LE(The<Text>("T").InkRect().Width(), 100.5f);
    EXPECT_GT(The<Text>("T").InkRect().Width(), 90);
}

TEST_F(TextTest, WordsInContentNeedBothLanguages) {
    EXPECT_THROW(Show("{T: {text: Barley}}"), ContentError);
    Language::SetCode("zh");
    Show("{T: {text: {en: Barley, zh: 大麦}}}");
    EXPECT_EQ(The<Text>("T").GetText(), "大麦");
}

}  // namespace
}  // namespace Marrowvale
