#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace Marrowvale {
namespace {

constexpr float kFrame = 1.0f / 60;

class Pebble : public Component {};

/// One whole frame with 10,000 objects that have no per-frame step.
void IdleScene(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < 10'000; ++i) Scene::Create("Pebble").AddComponent<Pebble>();
    for (int i = 0; i < 2; ++i) Engine::Step(kFrame);
    while (state.KeepRunning()) Engine::Step(kFrame);
    Engine::Reset();
}
BENCHMARK(IdleScene)->Name("Scene/Idle")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Marrowvale
