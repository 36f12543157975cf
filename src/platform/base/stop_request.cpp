/*
 * Turns a signal or a call to `Raise` into a flag, which running code polls and `Honour` turns
 * into an exception.
 */
#include "platform/base/stop_request.h"

#include <atomic>
#include <csignal>

#include "platform/base/reset.h"

namespace Marrowvale::StopRequest {
namespace {

// Lock-free, so that a signal handler may set it.
std::atomic<bool> raised = false;
static_assert(std::atomic<bool>::is_always_lock_free);

const ResetHook reset([] { raised = false; });

extern "C" void OnSignal(int) {
    raised.store(true, std::memory_order_relaxed);
}

}  // namespace

void HandleSignals() {
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    // The handler serves once per signal, so a second SIGINT ends the process by default.
    // Interrupted system calls resume where they can.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

void Raise() {
    raised.store(true, std::memory_order_relaxed);
}

bool IsRaised() {
    return raised.load(std::memory_order_relaxed);
}

void Honour() {
    // The flag stays up, so later calls throw too.
    if (IsRaised()) throw Stopped();
}

}  // namespace Marrowvale::StopRequest
