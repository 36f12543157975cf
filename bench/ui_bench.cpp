/*
 * Times a frame of a text-heavy interface, with and without building the draw list. Setup
 * instantiates the widget tour fixture three times and gathers its texts once; the timed loop then
 * reuses those pointers, so the objects must outlive it. Both benchmarks share one body and differ
 * in the flag that adds Ui::Draw.
 */
#include <benchmark/benchmark.h>

#include "app/registration.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "support/fixtures.h"

namespace Marrowvale {
namespace {

/// A frame of three full windows, as the game runs them: every text is set, and one of them changes.
void InterfaceFrame(benchmark::State& state, bool draws) {
    RegisterClasses();
    ProvideFixture("ui/widget_tour.yaml");
    std::vector<Text*> texts;
    for (int i = 0; i < 3; ++i) {
        for (Text* text : Scene::Instantiate(Template::Get("ui/widget_tour")).GetComponentsInChildren<Text>())
            texts.push_back(text);
    }
    Input::Inject::MouseMove({1400, 500});
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        // Setting each text to what it already holds puts the cost of unchanged texts into the
        // measurement.
        for (Text* text : texts) text->SetText(text->GetText());
        texts.back()->SetNumber(++frame);
        Engine::Step(1.0f / 60);
        if (draws) Ui::Draw(list);
    }
    // Counted before Engine::Reset, while the instantiated windows are still there.
    state.counters["widgets"] = static_cast<double>(Ui::ShownWidgets().size());
    Engine::Reset();
}

BENCHMARK_CAPTURE(InterfaceFrame, step, false)->Name("Interface/Step")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(InterfaceFrame, draw, true)
    ->Name("Interface/StepAndDrawList")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Marrowvale
