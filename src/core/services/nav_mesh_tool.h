#pragma once

#include <functional>
#include <vector>

#include "platform/math/vector.h"

namespace Marrowvale {

/// One request for a path, and its answer.
struct NavMeshToolPath {
    Vector3 from;
    Vector3 to;
    int layerMask = 0;   // the navigation areas to use
    float max_dist = 0;  // how far from the mesh either end may lie
    bool completed = false;
    bool success = false;       // a path was found, if only part of the way
    std::vector<Vector3> path;  // its corners, the start first

    /// Where the path really ends.
    Vector3 GetDestination() const { return path.empty() ? to : path.back(); }
};

namespace NavMeshTool {

/// Finds a path between the points of the navigation mesh that are nearest to `from` and `to`, and hands it
/// to `callback` before returning.
void CalculatePath(Vector3 from, Vector3 to, int layerMask, float max_dist,
                   const std::function<void(const NavMeshToolPath&)>& callback);

}  // namespace NavMeshTool
}  // namespace Marrowvale
