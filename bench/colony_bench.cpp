#include <benchmark/benchmark.h>

#include <chrono>

#include "app/registration.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "events/event_manager.h"
#include "interface/front/paged_panels.h"
#include "interface/hud/main_bar.h"
#include "platform/engine.h"
#include "platform/render/model_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/storage/user_folder.h"
#include "platform/window/window.h"

namespace Marrowvale {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr Resolution kSize{1280, 720};
/// Long enough for the fade from black to end, and for what stands still to have its shadow kept.
constexpr int kSettlingFrames = 150;
constexpr int kHitchFrames = 20;

void Relaunch() {
    RegisterClasses();
    Engine::Reset();
    Screen::ReportSize(kSize.width, kSize.height);
}

/// One frame loads the scene; the next scatters its land and builds the navigation mesh.
void StartColony() {
    Scene::Load("Colony_Bagdad");
    for (int i = 0; i < 2; ++i) Engine::Step(kFrame);
}

void ColonyStart(benchmark::State& state) {
    const TemporaryUserFolder folder;
    while (state.KeepRunning()) {
        state.PauseTiming();
        Relaunch();
        state.ResumeTiming();
        StartColony();
    }
    const auto scattered = Scene::FindNamed("Biome")->GetComponentsInChildren<ModelRenderer>();
    state.counters["objects"] = static_cast<double>(scattered.size());
    Engine::Reset();
}
BENCHMARK(ColonyStart)->Name("Scene/ColonyStart")->Unit(benchmark::kMillisecond)->UseRealTime();

/// The opening view, interface included, once it has settled.
class OpeningView {
public:
    OpeningView() {
        Relaunch();
        StartColony();
        // Neither the help nor the opening story is to cover the view.
        HelpPanel::Get()->Hide(true);
        EventManager::Get()->SetEnabled(false);
        renderer.DrawOffScreen();
        for (int i = 0; i < kSettlingFrames; ++i) Engine::Step(kFrame);
        renderer.DrawOffScreen();
    }
    OpeningView(const OpeningView&) = delete;
    ~OpeningView() { Engine::Reset(); }

    void PlayFrame() {
        Engine::Step(kFrame);
        renderer.DrawOffScreen();
    }
    Renderer::Statistics LastFrame() const { return renderer.LastFrame(); }

private:
    TemporaryUserFolder folder;
    std::unique_ptr<Window> window = Window::OpenOffscreen(kSize);
    Renderer renderer;
};

void RenderColony(benchmark::State& state) {
    OpeningView view;
    while (state.KeepRunning()) view.PlayFrame();
    state.counters["triangles"] = view.LastFrame().triangles;
    state.counters["draws"] = view.LastFrame().draw_calls;
}
BENCHMARK(RenderColony)
    ->Name("Render/Colony")
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// The longest of the frames that follow `action`, which counts toward the first of them.
void Hitch(benchmark::State& state, void (*action)()) {
    using Clock = std::chrono::steady_clock;
    OpeningView view;
    while (state.KeepRunning()) {
        std::chrono::duration<double> longest{};
        for (int frame = 0; frame < kHitchFrames; ++frame) {
            const Clock::time_point start = Clock::now();
            if (frame == 0) action();
            view.PlayFrame();
            longest = std::max<decltype(longest)>(longest, Clock::now() - start);
        }
        state.SetIterationTime(longest.count());
    }
}

/// Only the first time hitches.
void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK_CAPTURE(Hitch, BuildMenu, [] { MainBar::Get()->OnClickBuild(); })->Apply(Once);
BENCHMARK_CAPTURE(Hitch, Research, [] { MainBar::Get()->OnClickTech(); })->Apply(Once);
BENCHMARK_CAPTURE(Hitch, WorldMap, [] { MainBar::Get()->OnClickMap(); })->Apply(Once);
BENCHMARK_CAPTURE(Hitch, Save, [] { TheGame::Get()->Save("bench"); })->Apply(Once);
BENCHMARK_CAPTURE(Hitch, NewDay, [] { SaveData::Get()->day_time = TheGame::kHoursPerDay; })->Apply(Once);

}  // namespace
}  // namespace Marrowvale
