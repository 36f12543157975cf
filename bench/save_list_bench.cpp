#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "app/registration.h"
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "events/event_manager.h"
#include "interface/front/paged_panels.h"
#include "interface/front/save_load_panel.h"
#include "platform/engine.h"
#include "platform/input/screen.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/user_folder.h"
#include "platform/window/window.h"

namespace Marrowvale {
namespace {

constexpr int kSaves = 60;
constexpr float kFrame = 1.0f / 60;
constexpr Resolution kSize{1280, 720};
/// Enough for the window to list the folder again twice.
constexpr int kWindowFrames = 150;

/// Fills the user folder with real saves, and beside them with stray files: other things that the player
/// keeps there, or, as the second argument asks, files named as saves that hold none (each is a row then).
void FillFolder(benchmark::State& state) {
    SaveData game("filler");
    game.current_scene = "Colony_Bagdad";
    for (int i = 1; i <= kSaves; ++i) SaveSystem::SaveFile(fmt::format("game_{:03}", i), game);
    const char* pattern = state.range(1) ? "stray_{}.colony" : "stray_{}.txt";
    for (int i = 0; i < state.range(0); ++i)
        std::ofstream(UserFolder::PathOf(fmt::format(fmt::runtime(pattern), i))) << 'x';
}

void Strays(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgNames({"strays", "named_as_saves"});
    for (const int count : {0, 5'000, 20'000, 50'000}) benchmark->Args({count, 0})->Args({count, 1});
}

void Listing(benchmark::State& state) {
    const TemporaryUserFolder folder;
    FillFolder(state);
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(SaveSystem::ListPlayerSaves());
    state.counters["saves"] = static_cast<double>(SaveSystem::ListPlayerSaves().size());
}
BENCHMARK(Listing)->Name("Saves/Listing")->Apply(Strays)->Unit(benchmark::kMillisecond);

/// What Continue reads to find the game saved last.
void Continue(benchmark::State& state) {
    const TemporaryUserFolder folder;
    FillFolder(state);
    SaveData::Latest latest;
    for ([[maybe_unused]] auto round : state) benchmark::DoNotOptimize(latest = SaveData::ReadLatest());
    if (latest.name != fmt::format("game_{:03}", kSaves)) state.SkipWithError("it took up another game");
}
BENCHMARK(Continue)->Name("Saves/Continue")->Apply(Strays)->Unit(benchmark::kMillisecond);

/// The longest drawn frame of a colony while the save window stays open over it, the median, and the longest
/// undrawn part of a frame.
void WindowFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const TemporaryUserFolder folder;
    RegisterClasses();
    Engine::Reset();
    Screen::ReportSize(kSize.width, kSize.height);
    const std::unique_ptr<Window> window = Window::OpenOffscreen(kSize);
    Renderer renderer;
    Scene::Load("Colony_Bagdad");
    for (int i = 0; i < 2; ++i) Engine::Step(kFrame);
    HelpPanel::Get()->Hide(true);
    EventManager::Get()->SetEnabled(false);
    FillFolder(state);
    SaveLoadPanel::Get()->Show(true);
    for (int i = 0; i < 10; ++i) {
        Engine::Step(kFrame);
        renderer.DrawOffScreen();
    }

    std::vector<double> frames;
    double longest_step = 0;  // the game's part of a frame, which the listing adds to
    while (state.KeepRunning()) {
        double longest = 0;
        for (int frame = 0; frame < kWindowFrames; ++frame) {
            const Clock::time_point start = Clock::now();
            Engine::Step(kFrame);
            const Clock::time_point stepped = Clock::now();
            renderer.DrawOffScreen();
            frames.push_back(std::chrono::duration<double>(Clock::now() - start).count());
            longest = std::max(longest, frames.back());
            longest_step = std::max(longest_step, std::chrono::duration<double>(stepped - start).count());
        }
        state.SetIterationTime(longest);
    }
    std::ranges::nth_element(frames, frames.begin() + frames.size() / 2);
    state.counters["median_ms"] = frames[frames.size() / 2] * 1000;
    state.counters["longest_step_ms"] = longest_step * 1000;
    Engine::Reset();
}
BENCHMARK(WindowFrame)
    ->Name("Saves/WindowFrame")
    ->ArgNames({"strays", "named_as_saves"})
    ->Args({0, 0})
    ->Args({20'000, 0})
    ->Args({20'000, 1})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

}  // namespace
}  // namespace Marrowvale
