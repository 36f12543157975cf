/*
 * Carries a played game from launch to teardown: it loads scenes, steps frames, waits on
 * conditions and audits the layout at several screen sizes. The waits all advance through
 * WaitFrames at frame_time, and Wait and WaitUntil also click dialogue away unless reads_dialogue
 * is set. A wait that runs out ends in GiveUp, which throws, so code after a wait may take its
 * condition as met.
 */
#include "play/support/playtest.h"

#include <fmt/core.h>

#include <filesystem>

#include "interface/front/paged_panels.h"
#include "platform/base/language.h"
#include "platform/engine.h"
#include "platform/input/screen.h"
#include "platform/math/random.h"
#include "platform/render/renderer.h"
#include "platform/scene/time.h"
#include "platform/storage/user_folder.h"
#include "platform/ui/ui_probe.h"

namespace Marrowvale {
namespace {

// The order matters: Shot draws while the last of these sizes is still reported, so pictures are
// taken at 1920x1080.
constexpr Resolution kAuditSizes[] = {{1280, 720}, {1280, 1024}, {3840, 2160}, {1920, 1080}};
constexpr float kFadeTime = 0.5f;
/// A frame that lets widgets follow a new screen size while the game all but stands still.
constexpr float kInstant = 1e-4f;

// Names both the save folder and the screenshots. A parameterised test has slashes in its name,
// which would read as folders, so "Sizes/Tales.Fit/0" becomes "Sizes_Tales.Fit_0".
std::string TestName() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

}  // namespace

Playtest::Playtest() : save_folder(UserFolder::Path()) {
    if (!options.user_dir.empty()) {
        save_folder = options.user_dir + "/" + TestName();
        std::filesystem::remove_all(save_folder);  // what the same test left the last time
    }
    Launch();
}

Playtest::~Playtest() {
    Scene::Clear();
}

void Playtest::TearDown() {
    if (HasFailure()) Draw("failed");
}

// Serves the first launch and each relaunch. The shared generator is seeded afresh, so both begin
// from the same seed, while save_folder is emptied only in the constructor and so outlives a
// relaunch.
void Playtest::Launch() {
    Scene::Clear();
    renderer.reset();
    Engine::Reset();
    Language::SetCode(options.language);
    Random::Shared().Seed(options.seed);
    UserFolder::SetPath(save_folder);
    if (!options.shots.empty()) renderer = std::make_unique<Renderer>();
}

void Playtest::Start(std::string_view scene) {
    if (!Scene::Name().empty()) Launch();
    if (!Scene::Load(scene)) GiveUp(fmt::format("There is no scene named \"{}\"", scene));
    WaitFrames(3);  // loaded, started, and once round
    CloseHelp();
    SkipOpening();
}

void Playtest::CloseHelp() {
    const Ref<HelpPanel> help = HelpPanel::Get();
    if (!help || !help->IsVisible()) return;
    Click(Label::Icon("ui/close").In(*help));
    WaitUntil("the help to close", [&] { return !help->Object().IsActive(); });
}

void Playtest::Wait(float seconds) {
    // Rounds up to whole frames. Taking off kInstant, here a fraction of a frame, keeps a quotient
    // a hair above 15 from costing a 16th: 0.5 s at 1/30 s is 15 frames. Frames spent on passing
    // dialogue come on top.
    for (int left = CeilToInt(seconds / frame_time - kInstant); left > 0; --left) {
        WaitFrames();
        PassUnreadDialogue();
    }
}

void Playtest::WaitFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Step(frame_time);
}

void Playtest::WaitUntil(std::string_view what, const std::function<bool()>& done, float limit) {
    // The condition is tested before the clock, so one already met costs no frame and one met on
    // the last frame still counts. It runs once a round, which PanTo relies on to steer. Time
    // spent on dialogue counts towards the limit.
    for (const double end = Time::Now() + limit; !done(); WaitFrames()) {
        if (Time::Now() >= end) GiveUp(fmt::format("Waited {} s in vain for {}", limit, what));
        PassUnreadDialogue();
    }
}

void Playtest::WaitFor(const Label& label, float limit) {
    WaitUntil(
        label.Describe(), [&] { return Sees(label); }, limit);
}

void Playtest::WaitForScene(std::string_view scene, float limit) {
    WaitUntil(
        fmt::format("the scene \"{}\"", scene), [&] { return Scene::Name() == scene; }, limit);
    WaitFrames(2);
    SkipOpening();
}

bool Playtest::Sees(const Label& label) {
    return !label.Find().empty();
}

void Playtest::Shot(std::string_view name) {
    last_shot = name;
    // Lets fades finish. This wait passes dialogue too, so a test that wants a message in the
    // picture must set reads_dialogue first.
    Wait(kFadeTime);
    const Resolution played_at{Screen::Width(), Screen::Height()};
    for (const Resolution size : kAuditSizes) {
        Screen::ReportSize(size.width, size.height);
        Step(kInstant);
        for (const std::string& problem : UiProbe::Audit()) {
            // Does not end the test, so the remaining sizes are audited as well.
            ADD_FAILURE() << fmt::format("\"{}\" at {}x{}: {}", name, size.width, size.height, problem);
        }
    }
    Draw(name);
    Screen::ReportSize(played_at.width, played_at.height);
    Step(kInstant);
}

void Playtest::Draw(std::string_view name) {
    if (!renderer) return;
    // The count is padded so that files sort in the order taken, as in
    // "Tales.Fit-01-smoke-en.png". A picture drawn on failure takes the next number.
    renderer->SaveScreenshot(fmt::format("{}/{}-{:02}-{}-{}.png", options.shots, TestName(), ++shot_count,
                                         name, options.language));
}

void Playtest::GiveUp(const std::string& why) const {
    std::string report = fmt::format("{}\n  in \"{}\" after {:.1f} s, with --seed={} --lang={}", why,
                                     Scene::Name(), Time::Now(), options.seed, options.language);
    if (!last_shot.empty()) report += fmt::format(", past the shot \"{}\"", last_shot);
    report += "\n  the screen shows:";
    for (const std::string& text : UiProbe::ShownTexts()) report += " [" + text + "]";

    // The test framework takes this exception as a failure that it has been told of already.
    ADD_FAILURE() << report;
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, nullptr, -1, report.c_str()});
}

}  // namespace Marrowvale
