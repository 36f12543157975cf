#pragma once

#include "platform/scene/routine.h"

namespace Marrowvale {

class Component;

/// Holds the started routines and resumes each when its wait is over, in the order they were started.
class RoutineRunner {
public:
    enum class Phase { AfterUpdates, EndOfFrame };

    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(const Component& owner);
    static void Resume(Phase phase);
    /// Puts off the waits of the routines that the hold stands still.
    static void PostponeHeld(float seconds);
    /// Frees the routines that ended, were stopped or lost their owner. Never called from within one.
    static void Sweep();

private:
    friend class RoutineHandle;
    using Task = RoutineHandle::Task;
    struct Tasks;

    static Tasks& All();
    static bool IsRunning(const Task& task);
    static bool IsDue(const Task& task, Phase phase);
    static void Run(Task& task);
};

}  // namespace Marrowvale
