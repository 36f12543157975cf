/*
 * Puts small pieces of interface on screen from inline text and checks how a panel fades, which
 * selection panel opens, what the message log keeps and when the tooltip appears. Show builds the
 * scene, so it comes first in each test; the live objects are then fetched by name, by a static
 * Get or as they are spawned. Fades and log texts are read after Step or RunFor has moved the
 * clock on.
 */
#include "core/data/tech_data.h"
#include "core/ui/message_panel.h"
#include "core/ui/select_panel.h"
#include "core/ui/the_ui.h"
#include "core/ui/tooltip_box.h"
#include "core/ui/tooltip_target.h"
#include "platform/resource/resources.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_probe.h"
#include "world/objects/selectable.h"

namespace Marrowvale {
namespace {

using WindowsTest = UiFixture;

// Answers both questions of the choice with fixed values, whatever object is selected.
class RankedPanel final : public SelectPanel {
public:
    RankedPanel(int priority, bool accepts) : priority(priority), accepts(accepts) {}
    int GetPriority() const override { return priority; }
    bool IsShowable(Selectable*) const override { return accepts; }

private:
    int priority;
    bool accepts;
};

TEST_F(WindowsTest, FadeCanBeTurnedRoundAndEndsBySwitchingOff) {
    Show("{Window: {CanvasGroup: {}, UIPanel: {}}}");
    auto& window = The<UIPanel>("Window");
    EXPECT_FALSE(window.Object().IsActive());

    window.Show();
    RunFor(0.21f);
    EXPECT_TRUE(window.IsFullyVisible());
    window.Hide();
    // The fade turns round where it stands: 0.1 s of hiding takes alpha from 1 to 0.5, then 0.05 s
    // of showing adds 0.25, which gives 0.75.
    Step(0.1f);
    window.Show();
    Step(0.05f);
    EXPECT_NEAR(window.GetAlpha(), 0.75f, 1e-4f);
    window.Hide(true);
    Step();
    EXPECT_FALSE(window.Object().IsActive());
}

TEST_F(WindowsTest, OneSelectedObjectOpensTheFirstPanelOfHighestPriority) {
    Show("{Root: {TheUI: {main_bar: Bar, pause_menu: Bar}}, Bar: {CanvasGroup: {}, UIPanel: {}}}");
    const auto panel = [&](int priority, bool accepts) -> SelectPanel& {
        return Spawn("CanvasGroup: {}").AddComponent<RankedPanel>(priority, accepts);
    };
    // Priority 99 refuses the object and 2 ranks below 50, so the choice is between the two 50s,
    // and the earlier one wins: "--x-".
    SelectPanel* panels[] = {&panel(2, true), &panel(99, false), &panel(50, true), &panel(50, true)};
    const auto open = [&] {
        std::string marks;
        for (const SelectPanel* each : panels) marks += each->IsVisible() ? 'x' : '-';
        return marks;
    };
    auto& first = *Spawn("Selectable: {}").GetComponent<Selectable>();
    auto& second = *Spawn("Selectable: {}").GetComponent<Selectable>();

    first.Select();
    EXPECT_EQ(open(), "--x-");
    second.Select();
    EXPECT_EQ(open(), "----");
    // This asks for a panel without going through the selection; unselecting the object must still
    // leave nothing open one step later.
    SelectPanel::Show(&second);
    second.Unselect();
    Step();
    EXPECT_EQ(open(), "----");
}

TEST_F(WindowsTest, LogKeepsTheLastTenAndWordsNewsInTheCurrentLanguage) {
    Show("{Log: {extends: ui/hud/message_log}}");
    MessagePanel& log = *MessagePanel::Get();
    log.Show(true);
    // Twelve messages leave 12 down to 3, newest first; 1 and 2 have dropped out.
    for (int i = 1; i <= 12; ++i) log.PrintMessage(std::to_string(i), MessageType::Diplomacy);
    Step();
    EXPECT_EQ(UiProbe::ShownTexts(),
              (std::vector<std::string>{"12", "11", "10", "9", "8", "7", "6", "5", "4", "3"}));
    EXPECT_EQ(UiProbe::FindSprite("messages/diplomacy").size(), 10u);

    TechData* tech = Resources::LoadAll<TechData>().front();
    log.techCompleteEvent->RaiseEvent(tech);
    Step();
    EXPECT_EQ(UiProbe::ShownTexts().front(), tech->title + " has been researched.");
    // No event is raised again here, so the row already in the log has to change its own words.
    Language::SetCode("zh");
    Step();
    EXPECT_EQ(UiProbe::ShownTexts().front(), tech->optionTitle.front() + "研制成功！");
}

TEST_F(WindowsTest, TooltipIgnoresHoverUnderTheTouchRulesButOpensBesideThePointerWhenAsked) {
    Show(
        "{Target: {size: 200, TooltipTargetUI: {title: {en: Well, zh: 水井}}}, Tip: {extends: "
        "ui/hud/tooltip}}");
    MoveTo(Middle("Target"));
    RunFor(1);
    TooltipBox& tip = *TooltipBox::Get();
    EXPECT_FALSE(tip.IsVisible());

    tip.Show(&The<TooltipTargetUI>("Target"));
    Step();
    EXPECT_LT(Distance(At("Box").CanvasRect().max, {}), 1);
    // Moving the pointer closes the box even though a call opened it and not a hover.
    MoveTo({10, 10});
    EXPECT_FALSE(tip.IsVisible());
}

}  // namespace
}  // namespace Marrowvale
