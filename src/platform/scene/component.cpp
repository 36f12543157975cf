/*
 * Derives whether a component runs from three conditions: it is created, enabled and on an active
 * object. Only a change in that result calls `OnEnable` or `OnDisable`, so repeating
 * `SetEnabled(true)` has no further effect.
 */
#include "platform/scene/component.h"

#include "platform/resource/fields.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/scene_state.h"

namespace Marrowvale {

void Component::Describe(Fields& fields) {
    fields("enabled", enabled);
    fields.Operation("SetEnabled", this, &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return RoutineRunner::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    RoutineRunner::StopAll(*this);
}

void Component::SetUpdating(bool value) {
    if (std::exchange(updates, value) != value) SceneState::Get().Schedule(*this);
}

void Component::WatchMoves() {
    object->move_watchers.push_back(this);
}

void Component::OnUpdate() {
    updates = false;
}

void Component::OnLateUpdate() {
    late_updates = false;
}

void Component::RefreshRunning() {
    const bool should_run = created && enabled && object->IsActive();
    // The new state is stored before either hook is called, so a hook that calls `SetEnabled` is
    // compared with the current state, not the old one.
    if (std::exchange(running, should_run) == should_run) return;
    if (should_run) {
        SceneState::Get().Schedule(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace Marrowvale
