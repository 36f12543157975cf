#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "platform/base/ref.h"

namespace Marrowvale {

/// What a routine waits for: `co_await Wait::Seconds(0.2f);`. Every wait but `EndOfFrame` resumes on a later
/// frame, after that frame's updates.
class Wait {
public:
    static Wait NextFrame() { return Seconds(0); }
    static Wait Seconds(float seconds);
    /// After the late steps, before destruction.
    static Wait EndOfFrame();
    /// Name the result before awaiting it: g++ 12 destroys a temporary closure inside `co_await` twice.
    static Wait Until(std::function<bool()> condition);

private:
    friend class RoutineRunner;

    double time = 0;
    bool end_of_frame = false;
    std::function<bool()> condition;
};

/// A timed routine: a coroutine that `Component::StartRoutine` runs across frames.
///
/// Write one as a method that takes its parameters by value, never as a capturing lambda. Pointers to other
/// objects go stale across a wait, so hold a `Ref`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// A started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    bool IsRunning() const;
    void Stop();

private:
    friend class RoutineRunner;
    struct Task;

    Ref<Task> task;
};

}  // namespace Marrowvale
