#pragma once

#include <string>
#include <string_view>

/// Going from scene to scene. A change takes effect at the end of the frame.
namespace Marrowvale::SceneNav {

inline constexpr std::string_view kStartScene = "StartGame";

const std::string& GetCurrentScene();
bool DoSceneExist(std::string_view scene);
/// The same test, with a line in the log when there is no such scene.
bool CheckSceneExists(std::string_view scene);

void GoTo(std::string_view scene);
void RestartLevel();

}  // namespace Marrowvale::SceneNav
