/*
 * Derives two things from a mesh without changing it: a copy whose coincident corners are merged
 * under smooth normals, and a short list of places where it glows. Both take one pass over the
 * vertices in order, so the first of a group sets what later ones join.
 */
#include "platform/render/passes/mesh_analysis.h"

#include <array>
#include <map>

namespace Marrowvale {
namespace {

constexpr float kWeldsPerMetre = 1000;
constexpr int kLampGlow = 96;
constexpr float kLampSpacing = 2.5f;
constexpr std::size_t kMostLamps = 6;

}  // namespace

Mesh Welded(const Mesh& mesh) {
    Mesh welded{.bounds = mesh.bounds};
    std::map<std::array<int, 4>, std::uint32_t> corners;
    std::vector<std::uint32_t> new_index;
    for (const MeshVertex& vertex : mesh.vertices) {
        // Corners that round to the same millimetre merge, so 0.4996 and 0.5004 both land on 500.
        // The bone is part of the key, because corners moved by different bones would part again.
        const Vector3 grid = vertex.position * kWeldsPerMetre;
        const auto [corner, is_new] =
            corners.try_emplace({RoundToInt(grid.x), RoundToInt(grid.y), RoundToInt(grid.z), vertex.bone},
                                static_cast<std::uint32_t>(welded.vertices.size()));
        if (is_new) {
            welded.vertices.push_back(vertex);
        } else {
            // Only normals are summed; the other fields stay those of the first corner.
            welded.vertices[corner->second].normal += vertex.normal;
        }
        new_index.push_back(corner->second);
    }
    for (MeshVertex& vertex : welded.vertices) {
        // The two sides of a leaf cancel out; any way out from the middle will do for it.
        const bool cancelled = vertex.normal.LengthSquared() < 0.01f;
        vertex.normal = (cancelled ? vertex.position - mesh.bounds.Center() : vertex.normal).Normalized();
    }
    for (const std::uint32_t index : mesh.indices) welded.indices.push_back(new_index[index]);
    return welded;
}

std::vector<Vector3> FindLamps(const Mesh& mesh) {
    std::vector<Vector3> lamps;
    std::vector<float> weights;
    for (const MeshVertex& vertex : mesh.vertices) {
        if (vertex.glow < kLampGlow) continue;
        const auto near = std::find_if(lamps.begin(), lamps.end(), [&](Vector3 lamp) {
            return Distance(lamp.Flat(), vertex.position.Flat()) < kLampSpacing;
        });
        // Keeps a running mean: the third corner to join pulls the lamp a third of the way toward
        // itself.
        if (near != lamps.end()) {
            *near =
                Lerp(*near, vertex.position, 1 / ++weights[static_cast<std::size_t>(near - lamps.begin())]);
        } else if (lamps.size() < kMostLamps) {
            lamps.push_back(vertex.position);
            weights.push_back(1);
        }
    }
    return lamps;
}

}  // namespace Marrowvale
