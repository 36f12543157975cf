/*
 * Feeds small layouts and SVG snippets to the two UI checkers and compares the problems they list
 * with the one expected. UiProbe::Audit judges the widgets that are on screen now, so each test
 * hides its canvas or tour before it shows the next. UiCheck reads content without showing it.
 * Both kinds of result go through ExpectOnly.
 */
#include "platform/base/language.h"
#include "platform/resource/resources.h"
#include "platform/ui/ui_check.h"
#include "platform/ui/ui_probe.h"
#include "support/fixtures.h"
#include "ui_fixture.h"

namespace Marrowvale {
namespace {

using AuditTest = UiFixture;

// An empty `expected` asks for no problems at all, anything else for exactly one that contains it.
// A failed ASSERT leaves only this helper, so the caller's loop goes on to its next case.
void ExpectOnly(const std::vector<std::string>& problems, std::string_view expected, std::string_view input) {
    ASSERT_EQ(problems.size(), expected.empty() ? 0u : 1u) << input << testing::PrintToString(problems);
    for (const std::string& problem : problems) EXPECT_NE(problem.find(expected), problem.npos) << problem;
}

TEST_F(AuditTest, ReportsWhatAPlayerWouldSeeAsBroken) {
    // The sizes are chosen to break one rule at a time. In the overflow case, for example, two
    // children of 40 need 80 in a row that is 50 wide.
    const std::pair<std::string, std::string_view> cases[] = {
        {"A: {anchor: center, size: [40, 30], text: '12 34 56 78'}", "clipped"},
        {"A: {anchor: center, width: 40, text: '12345678'}", "clipped"},
        {"A: {anchor: center, text: '12'}, B: {anchor: center, text: '34'}", "overlaps"},
        {"A: {anchor: center, text: '12'}, B: {anchor: center, size: 99, image: ui/sheet, text: '34', Text: "
         "{align: Center}}",
         ""},
        {"A: {anchor: center, text: {en: '\U0001F42A', zh: 驼}}", "missing glyph U+1F42A"},
        {"A: {anchor: left, offset: [-9, 0], image: ui/knob}", "off the screen"},
        {"A: {anchor: center, size: 50, row: 0, children: {B: {size: 40, count: 2}}}", "overflows"},
        {"A: {extends: ui/kit/scroll, anchor: bottom, height: 50, children: {B: {text: '1', count: 9}}}", ""},
    };
    for (const auto& [children, expected] : cases) {
        Show("{" + children + "}");
        ExpectOnly(UiProbe::Audit(), expected, children);
        canvas->SetActive(false);
    }
}

TEST_F(AuditTest, KitIsCleanInBothLanguagesOnEveryScreen) {
    ProvideFixture("ui/widget_tour.yaml");
    for (const char* language : {"en", "zh"}) {
        // The language is set before the tour is spawned, so its texts are in that language from
        // the start.
        Language::SetCode(language);
        SceneObject& tour = Spawn("extends: ui/widget_tour");
        // The shapes run from 5:4 to about 21:9, and the last has the shape of the first at three
        // times the size.
        for (const Resolution size : {Resolution{1280, 720}, {1280, 1024}, {2560, 1080}, {3840, 2160}}) {
            Screen::ReportSize(size.width, size.height);
            Step();
            ExpectOnly(UiProbe::Audit(), "", language);
        }
        tour.SetActive(false);
    }
}

TEST_F(AuditTest, ContentCheckRefusesWhatWouldFailSilently) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"<!-- <text> --><linearGradient id='g' x2='100%'/><rect fill='url(#g)' stroke='#abc'/>", ""},
        {"\n<text>7</text>", "a.svg:2: <text>"},
        {"<rect fill='teal'/>", "teal"},
        {"<rect fill='url(#g)'/><linearGradient id='g'/>", "defined earlier"},
        {"<linearGradient id='g' y2='1'/>", "percent"},
        {"<g clip-path='url(#c)'/>", "clip-path"},
    };
    for (const auto& [body, expected] : cases)
        ExpectOnly(UiCheck::SvgProblems("<svg viewBox='0 0 8 8'>" + body + "</svg>", "a.svg"), expected,
                   body);

    Resources::Provide("ui/camel.yaml", "\ntext: {en: camel, zh: \U0001F42A}");
    // AllProblems goes through the content as a whole, so exactly one result also means that
    // nothing besides the camel is reported.
    ExpectOnly(UiCheck::AllProblems(), "ui/camel.yaml:2", "");
}

}  // namespace
}  // namespace Marrowvale
