/*
 * Starts routines on one host object, which is created when a caller finds none, and offers two
 * ready-made waits.
 */
#include "core/services/game_tool.h"

#include "platform/scene/scene.h"

namespace Marrowvale {

GameToolMono& GameToolMono::Inst() {
    GameToolMono* host = Get();
    return host ? *host : Scene::Create("GameTool").AddComponent<GameToolMono>();
}

namespace GameTool {

RoutineHandle StartTimedRoutine(Routine routine) {
    return GameToolMono::Inst().StartRoutine(std::move(routine));
}

void StopTimedRoutine(RoutineHandle routine) {
    routine.Stop();
}

// The callback is taken by value, so it lives in the coroutine and may outlast the caller's scope
// during the wait.
Routine WaitFor(float duration, std::function<void()> callback) {
    co_await Wait::Seconds(duration);
    if (callback) callback();
}

Routine WaitUntil(std::function<bool()> condition, std::function<void()> callback) {
    const Wait wait = Wait::Until(std::move(condition));
    co_await wait;
    if (callback) callback();
}

}  // namespace GameTool
}  // namespace Marrowvale
