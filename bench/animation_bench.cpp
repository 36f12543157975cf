/*
 * Times one sixtieth of a second of animation for a thousand animators, alone or with a pose
 * worked out for each. Both registrations share one function, and whether the model lookup yields
 * null decides if the posing loop runs.
 */
#include <benchmark/benchmark.h>

#include "platform/anim/animation_controller.h"
#include "platform/anim/animator.h"
#include "platform/engine.h"
#include "platform/model/model.h"
#include "platform/scene/scene.h"

namespace Marrowvale {
namespace {

/// One frame of 1,000 walking and working people; with a `model`, each is also posed as for drawing.
void AnimateCrowd(benchmark::State& state, const char* model) {
    Engine::Reset();
    std::vector<Animator*> crowd;
    for (int i = 0; i < 1000; ++i) {
        Animator& animator = Scene::Create("Person").AddComponent<Animator>();
        animator.SetController(AnimationController::Find("human"));
        // Odd indices move and even ones chop, so 500 do each.
        animator.SetBool(i % 2 ? "move" : "chop", true);
        crowd.push_back(&animator);
    }
    const Model* posed = Model::Find(model);
    while (state.KeepRunning()) {
        Animator::AdvanceAll(1.0f / 60);
        if (!posed) continue;
        // Nothing reads the pose, so this keeps the compiler from dropping the work.
        for (Animator* animator : crowd) benchmark::DoNotOptimize(animator->Pose(*posed));
    }
    Engine::Reset();
}
BENCHMARK_CAPTURE(AnimateCrowd, Unseen, "")->Name("Animation/Unseen")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AnimateCrowd, Posed, "man_turban")->Name("Animation/Posed")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Marrowvale
