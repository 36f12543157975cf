#include "core/save/save_data.h"
#include "interface/front/loading.h"
#include "interface/front/option_panel.h"
#include "interface/front/paged_panels.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_probe.h"

namespace Marrowvale {
namespace {

using FrontTest = UiFixture;

TEST_F(FrontTest, HelpOpensOnTheFirstDayOnlyAndItsPagesGoRound) {
    const std::string help = R"({Help: {
        extends: [ui/kit/window, ui/kit/book],
        HelpPanel: {pages_content: Pages, nextPageBtn: Next, prePageBtn: Previous, page_number: Number},
        children: {Pages: {children: {Page: {HelpPages: {}, count: 3}}}}}})";
    SaveData::NewGame().day = 2;
    Show(help);
    EXPECT_FALSE(HelpPanel::Get()->IsVisible());

    SaveData::Get()->day = 1;
    Show(help);
    RunFor(0.3f);
    const auto shows = [&](std::string_view page) { return canvas->FindChild(page)->IsActive(); };
    Click(Middle("Previous"));
    EXPECT_TRUE(shows("Page2") && !shows("Page0"));
    Click(Middle("Next"));
    EXPECT_TRUE(shows("Page0") && !shows("Page2"));
}

TEST_F(FrontTest, AtMostOneOptionWindowIsOpen) {
    Show("{Option: {CanvasGroup: {}, OptionPanel: {}, count: 2}}");
    auto& first = The<OptionPanel>("Option0");
    auto& second = The<OptionPanel>("Option1");
    first.OnOption();
    second.OnOption();
    EXPECT_TRUE(second.IsVisible() && !first.IsVisible());
    second.OnOption();
    EXPECT_FALSE(second.IsVisible() || first.IsVisible());
}

TEST_F(FrontTest, DraggedPictureStopsAQuarterOfItsSizeAway) {
    Show("{Picture: {anchor: center, size: [400, 200], ImageDrap: {}}}");
    Press(Middle("Picture"));
    MoveTo(Middle("Picture") + Vector2{-700, 20});
    EXPECT_LT(Distance(At("Picture").Offset(), {-100, 20}), 0.01f);
}

TEST_F(FrontTest, LoadingScreenDoesNotOpenForAMissingScene) {
    Show("{Warning: {extends: ui/hud/warning}}");
    EXPECT_FALSE(Loading::Open("Atlantis"));
    RunFor(0.3f);
    EXPECT_TRUE(Logged("Atlantis"));
    EXPECT_EQ(UiProbe::ShownTexts(), std::vector<std::string>{"That place could not be loaded."});
}

}  // namespace
}  // namespace Marrowvale
