/*
 * Collects reset functions during static initialisation and runs them on demand.
 */
#include "platform/base/reset.h"

#include <vector>

namespace Marrowvale {

namespace {

std::vector<void (*)()>& Hooks() {
    // Made on first use, so hooks in other files can register early.
    static std::vector<void (*)()> hooks;
    return hooks;
}

}  // namespace

ResetHook::ResetHook(void (*reset)()) {
    Hooks().push_back(reset);
}

void ResetHook::RunAll() {
    for (const auto reset : Hooks()) reset();
}

}  // namespace Marrowvale
