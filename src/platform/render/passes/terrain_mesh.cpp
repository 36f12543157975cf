#include "platform/render/passes/terrain_mesh.h"

#include "platform/terrain/height_field.h"

namespace Marrowvale {
namespace {

constexpr float kSkirtDepth = 3;

/// A lattice of vertices, row by row, from line `first` to line `last` of the patch in both directions.
/// Lines outside the patch repeat its rim, lower down.
Mesh Lattice(const HeightField& heights, TerrainPatch patch, int step, int first, int last) {
    Mesh mesh;
    for (int z = first; z <= last; z += step) {
        for (int x = first; x <= last; x += step) {
            const int column = std::min(patch.column + Clamp(x, 0, patch.cells), heights.Cells());
            const int row = std::min(patch.row + Clamp(z, 0, patch.cells), heights.Cells());
            const bool is_skirt = std::min(x, z) < 0 || std::max(x, z) > patch.cells;
            mesh.vertices.push_back(
                {heights.Point(column, row) + Vector3::Down() * (is_skirt ? kSkirtDepth : 0),
                 heights.SmoothNormal(column, row)});
        }
    }
    return mesh;
}

/// Covers the cells of a square lattice that have a corner below `ceiling`.
void Triangulate(Mesh& mesh, float ceiling) {
    const auto side = static_cast<std::uint32_t>(std::lround(std::sqrt(mesh.vertices.size())));
    const auto is_low = [&](std::uint32_t index) { return mesh.vertices[index].position.y < ceiling; };
    for (std::uint32_t row = 0; row + 1 < side; ++row) {
        for (std::uint32_t column = 0; column + 1 < side; ++column) {
            const std::uint32_t near = row * side + column;
            const std::uint32_t far = near + side;
            if (is_low(near) || is_low(near + 1) || is_low(far) || is_low(far + 1))
                mesh.indices.insert(mesh.indices.end(), {near, far, far + 1, near, far + 1, near + 1});
        }
    }
}

}  // namespace

Bounds BoundsOf(const HeightField& heights, TerrainPatch patch) {
    const Vector3 start = heights.Point(patch.column, patch.row);
    Bounds bounds{start, start};
    for (int row = patch.row; row <= std::min(patch.row + patch.cells, heights.Cells()); ++row) {
        for (int column = patch.column; column <= std::min(patch.column + patch.cells, heights.Cells());
             ++column)
            bounds.Include(heights.Point(column, row));
    }
    return bounds;
}

Mesh BuildGround(const HeightField& heights, TerrainPatch patch, int step) {
    Mesh mesh = Lattice(heights, patch, step, -step, patch.cells + step);
    Triangulate(mesh, kInfinity);
    return mesh;
}

Mesh BuildWaterBed(const HeightField& heights, TerrainPatch patch, float level) {
    Mesh mesh = Lattice(heights, patch, 1, 0, patch.cells);
    Triangulate(mesh, level);
    return mesh;
}

}  // namespace Marrowvale
