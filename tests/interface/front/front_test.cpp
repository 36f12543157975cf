/*
 * Shows small windows from inline content, works them with clicks, drags, keys and passing frames,
 * and checks what is visible afterwards. The saved game outlives repeated Show calls within a
 * test, which is how the help and the intro are seen to depend on the game and not on the content
 * alone.
 */
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "interface/front/loading.h"
#include "interface/front/option_panel.h"
#include "interface/front/paged_panels.h"
#include "platform/audio/audio_source.h"
#include "platform/render/bitmap.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/ui_probe.h"
#include "platform/video/video_writer.h"

namespace Marrowvale {
namespace {

using FrontTest = UiFixture;

TEST_F(FrontTest, HelpOpensOnTheFirstDayOnceInAGameAndItsPagesGoRound) {
    const std::string help = R"({Help: {
        extends: [ui/kit/window, ui/kit/book],
        HelpPanel: {pages_content: Pages, nextPageBtn: Next, prePageBtn: Previous, page_number: Number},
        children: {Pages: {children: {Page: {HelpPages: {}, count: 3}}}}}})";
    // Day 2 is tried before day 1, so that staying shut here depends on the day and does not use
    // up the game's one showing.
    SaveData::NewGame().day = 2;
    Show(help);
    EXPECT_FALSE(HelpPanel::Get()->IsVisible());

    SaveData::Get()->day = 1;
    Show(help);
    RunFor(0.3f);
    const auto shows = [&](std::string_view page) { return canvas->FindChild(page)->IsActive(); };
    // Page0 is in front at first, so going back wraps to Page2, the last of three, and going on
    // from there wraps to Page0.
    Click(Middle("Previous"));
    EXPECT_TRUE(shows("Page2") && !shows("Page0"));
    Click(Middle("Next"));
    EXPECT_TRUE(shows("Page0") && !shows("Page2"));

    Show(help);
    EXPECT_FALSE(HelpPanel::Get()->IsVisible()) << "the same game, come back to its first day";
}

TEST_F(FrontTest, IntroCoversTheMenuUntilItEndsOrIsSkippedAndNotAfterAGame) {
    const std::string film = UserFolder::Path() + "/film.ogv";
    VideoWriter writer(film, {.width = 16, .height = 16, .frames_per_second = 10});
    // Five frames at ten a second last 0.5 seconds, so RunFor(0.7f) below runs past the end.
    for (int frame = 0; frame < 5; ++frame) writer.Add(Bitmap(16, 16));
    writer.Finish();
    const auto open_menu = [&] {
        Show(
            "{Eye: {Camera: {}, AudioSource: {}}, Figure: {}, Cover: {active: false}, Intro: {VideoPlayer: "
            "{file: " +
            film +
            "}, TheVideo: {VideoPlayer: ., VideoCanvas: Cover, MainCamera: Eye, AllSoldiers: [Figure]}}}");
    };
    const auto covered = [&] {
        const bool cover = canvas->FindChild("Cover")->IsActive();
        // The figure and the camera's sound must be off exactly while the cover is up, so each
        // call checks the three together.
        EXPECT_NE(canvas->FindChild("Figure")->IsActive(), cover);
        EXPECT_NE(The<AudioSource>("Eye").IsEnabled(), cover);
        return cover;
    };

    open_menu();
    EXPECT_TRUE(covered());
    RunFor(0.7f);
    EXPECT_FALSE(covered());

    open_menu();
    Input::Inject::KeyDown(Key::Escape);
    Step();
    EXPECT_FALSE(covered());

    SaveData::NewGame().SetCustomInt(TheGame::kIntroSeenKey, 1);
    open_menu();
    EXPECT_FALSE(covered());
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
    // A quarter of 400 is 100, so -700 stops at -100, while 20 is less than a quarter of 200 and
    // passes unchanged.
    EXPECT_LT(Distance(At("Picture").Offset(), {-100, 20}), 0.01f);
}

TEST_F(FrontTest, LoadingScreenDoesNotOpenForAMissingScene) {
    Show("{Warning: {extends: ui/hud/warning}}");
    EXPECT_FALSE(Loading::Open("Atlantis"));
    RunFor(0.3f);
    // The scene's name goes to the log, while the player reads a sentence without it.
    EXPECT_TRUE(Logged("Atlantis"));
    EXPECT_EQ(UiProbe::ShownTexts(), std::vector<std::string>{"That place could not be loaded."});
}

}  // namespace
}  // namespace Marrowvale
