#include "platform/scene/scene_load.h"

#include "platform/resource/preload_queue.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"

namespace Marrowvale {

namespace {

// Counted rather than timed, so that a load takes the same frames on every machine.
constexpr int kFewestPerFrame = 4;
constexpr int kFramesPerLoad = 20;

}  // namespace

SceneLoad::SceneLoad(std::string name) : name(std::move(name)) {
    PreloadQueue::Add(Scene::TemplateOf(this->name));
}

void SceneLoad::Advance() {
    const int share = std::max(kFewestPerFrame, (prepared + PreloadQueue::Size()) / kFramesPerLoad);
    for (int i = 0; i < share && PreloadQueue::RunNext(); ++i) ++prepared;

    // Each asset can name more, so the total is only known at the end.
    const int waiting = PreloadQueue::Size();
    progress = std::max(
        progress, waiting == 0 ? 1 : static_cast<float>(prepared) / static_cast<float>(prepared + waiting));
}

void SceneLoad::Activate() const {
    Scene::Load(name);
}

}  // namespace Marrowvale
