#include <benchmark/benchmark.h>

#include "app/registration.h"
#include "events/event_manager.h"
#include "interface/front/paged_panels.h"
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

/// Whole frames of the opening view, interface included.
void RenderColony(benchmark::State& state) {
    const TemporaryUserFolder folder;
    const std::unique_ptr<Window> window = Window::OpenOffscreen(kSize);
    Relaunch();
    Renderer renderer;
    StartColony();
    // Neither the help nor the opening story is to cover the view.
    HelpPanel::Get()->Hide(true);
    EventManager::Get()->SetEnabled(false);
    renderer.DrawOffScreen();
    for (int i = 0; i < kSettlingFrames; ++i) Engine::Step(kFrame);
    renderer.DrawOffScreen();
    while (state.KeepRunning()) {
        Engine::Step(kFrame);
        renderer.DrawOffScreen();
    }
    state.counters["triangles"] = renderer.LastFrame().triangles;
    state.counters["draws"] = renderer.LastFrame().draw_calls;
    Engine::Reset();
}
BENCHMARK(RenderColony)->Name("Render/Colony")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace Marrowvale
