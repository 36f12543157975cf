/*
 * Keeps started coroutines in one list and resumes each when its wait is over. `Start` runs a
 * routine at once up to its first wait; `Resume` then picks those due in the given phase, judged
 * by the `Wait` last stored in the promise. Stopping only clears the owner, and `Sweep` later
 * destroys what is stopped or finished, so it must not run inside `Resume`.
 */
#include "platform/scene/routine.h"

#include "platform/scene/component.h"
#include "platform/scene/routine_runner.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Marrowvale {

Wait Wait::Seconds(float seconds) {
    Wait wait;
    wait.time = Time::Now() + seconds;
    return wait;
}

Wait Wait::EndOfFrame() {
    Wait wait;
    wait.end_of_frame = true;
    return wait;
}

Wait Wait::Until(std::function<bool()> condition) {
    Wait wait;
    wait.condition = std::move(condition);
    return wait;
}

struct RoutineHandle::Task : Tracked {
    Task(Component& owner, Routine routine) : owner(&owner), routine(std::move(routine)) {}

    Ref<Component> owner;  // emptied to stop it
    Routine routine;
    std::int64_t last_frame = 0;
};

bool RoutineHandle::IsRunning() const {
    return task && RoutineRunner::IsRunning(*task);
}

void RoutineHandle::Stop() {
    // The coroutine frame stays until `Sweep`, so a routine may stop itself while it runs.
    if (task) task->owner = nullptr;
}

struct RoutineRunner::Tasks : std::vector<std::unique_ptr<Task>> {};

RoutineRunner::Tasks& RoutineRunner::All() {
    static Tasks tasks;
    return tasks;
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    Task& task = *All().emplace_back(std::make_unique<Task>(owner, std::move(routine)));
    Run(task);
    RoutineHandle handle;
    handle.task = &task;
    return handle;
}

void RoutineRunner::StopAll(const Component& owner) {
    for (const auto& task : All()) {
        if (task->owner == &owner) task->owner = nullptr;
    }
}

void RoutineRunner::Resume(Phase phase) {
    Tasks& tasks = All();
    // The count is fixed first: routines started during this pass have already run to their first
    // wait. Indices also survive the list's growth.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        if (IsDue(*tasks[i], phase)) Run(*tasks[i]);
    }
}

void RoutineRunner::PostponeHeld(float seconds) {
    // A wait due at 10 that is held for 0.5 seconds becomes due at 10.5.
    for (const auto& task : All()) {
        if (IsRunning(*task) && Scene::IsHeld(*task->owner))
            task->routine.coroutine.promise().wait.time += seconds;
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(All(), [](const auto& task) { return !IsRunning(*task); });
}

bool RoutineRunner::IsRunning(const Task& task) {
    return task.owner && !task.routine.coroutine.done();
}

bool RoutineRunner::IsDue(const Task& task, Phase phase) {
    if (!IsRunning(task) || Scene::IsHeld(*task.owner)) return false;
    const Wait& wait = task.routine.coroutine.promise().wait;
    if (phase == Phase::EndOfFrame) return wait.end_of_frame;
    // The frame check makes even `Seconds(0)`, run in frame 7, wait until frame 8.
    return !wait.end_of_frame && task.last_frame < Time::Frame() && Time::HasReached(wait.time) &&
           (!wait.condition || wait.condition());
}

void RoutineRunner::Run(Task& task) {
    task.last_frame = Time::Frame();
    task.routine.coroutine.resume();
}

}  // namespace Marrowvale
