#pragma once

#include "platform/render/mesh.h"

namespace Marrowvale {

/// The same triangles with one vertex to a corner and averaged normals. It casts the same shadow for a third
/// of the work, and can be swollen into an outline without cracking.
Mesh Welded(const Mesh& mesh);

/// The middle of each cluster of glowing vertices: the windows, lamps and fires that light the ground.
std::vector<Vector3> FindLamps(const Mesh& mesh);

}  // namespace Marrowvale
