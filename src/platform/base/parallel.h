#pragma once

#include <functional>

namespace Marrowvale {

/// Calls `work` for every index from 0 up to `count` on all cores, in no set order, and returns when all are
/// done. Each call must write only to what belongs to its index, and must neither throw nor touch the scene.
/// Starting the threads takes a fraction of a millisecond, so this is for loading, not for frames.
void ParallelFor(int count, const std::function<void(int)>& work);

}  // namespace Marrowvale
