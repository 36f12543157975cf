#pragma once

namespace Marrowvale {

/// Puts process-wide state back as it was at launch, so that many tests can share one process.
/// Declare one at namespace scope beside the state it clears. Hooks run in no particular order.
class ResetHook {
public:
    explicit ResetHook(void (*reset)());

    /// Call with no scene loaded.
    static void RunAll();
};

}  // namespace Marrowvale
