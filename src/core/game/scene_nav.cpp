/*
 * Wraps the scene loader so that going to an unknown scene logs an error and leaves the running
 * one in place; a restart takes the same checked path.
 */
#include "core/game/scene_nav.h"

#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace Marrowvale::SceneNav {

const std::string& GetCurrentScene() {
    return Scene::Name();
}

bool DoSceneExist(std::string_view scene) {
    return Scene::Exists(scene);
}

bool CheckSceneExists(std::string_view scene) {
    const bool exists = DoSceneExist(scene);
    if (!exists) Log::Error("Scene don't exist: " + std::string(scene));
    return exists;
}

void GoTo(std::string_view scene) {
    if (CheckSceneExists(scene)) Scene::Load(scene);
}

void RestartLevel() {
    GoTo(GetCurrentScene());
}

}  // namespace Marrowvale::SceneNav
