#pragma once

#include <functional>

#include "platform/scene/registered.h"

namespace Marrowvale {

/// Runs the timed routines that belong to no component. They end with the scene.
class GameToolMono : public Component, public Singleton<GameToolMono> {
public:
    /// Made on first use.
    static GameToolMono& Inst();

    void StopRoutine(RoutineHandle routine) { routine.Stop(); }
};

namespace GameTool {

RoutineHandle StartTimedRoutine(Routine routine);
void StopTimedRoutine(RoutineHandle routine);

/// Routines to start, which call `callback` (if there is one) when their wait is over.
Routine WaitFor(float duration, std::function<void()> callback);
Routine WaitUntil(std::function<bool()> condition, std::function<void()> callback);

}  // namespace GameTool

namespace WebGLTool {

/// Whether the game runs in the browser of a phone, which it never does.
constexpr bool isMobile() {
    return false;
}

}  // namespace WebGLTool

/// Marks the minimap's object.
class MapMinimapWrap : public Component {};

}  // namespace Marrowvale
