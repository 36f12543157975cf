/*
 * Turns squares of a height field into vertex and index lists for the ground, its skirts and the
 * bed under water. Ground and bed share one path: a lattice of samples is taken first, then its
 * cells are joined under a height limit. A skirt samples the same points, so its upper edge meets
 * the ground's when both get the same patch and step. `step` must divide `patch.cells`, or the
 * lattice ends before the patch does.
 */
#include "platform/render/passes/terrain_mesh.h"

#include "platform/terrain/height_field.h"

namespace Marrowvale {
namespace {

constexpr float kSkirtDepth = 3;

// Samples past the far edges are clamped onto them, so an overhanging patch ends in triangles
// without area instead of reading outside the field.
MeshVertex VertexAt(const HeightField& heights, TerrainPatch patch, int x, int z) {
    const int column = std::min(patch.column + x, heights.Cells());
    const int row = std::min(patch.row + z, heights.Cells());
    return {heights.Point(column, row), heights.SmoothNormal(column, row)};
}

/// A square lattice of vertices, row by row.
Mesh Lattice(const HeightField& heights, TerrainPatch patch, int step) {
    Mesh mesh;
    for (int z = 0; z <= patch.cells; z += step) {
        for (int x = 0; x <= patch.cells; x += step) mesh.vertices.push_back(VertexAt(heights, patch, x, z));
    }
    return mesh;
}

/// Covers the cells of a square lattice that have a corner below `ceiling`.
void Triangulate(Mesh& mesh, float ceiling) {
    // The side is worked out from the vertex count, so the mesh must hold a full square: 8 cells
    // at a step of 4 give 9 vertices and a side of 3.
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

// Takes in every point, not just each `step`-th, so one box fits the ground at any step. The drop
// of a skirt is not included.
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
    Mesh mesh = Lattice(heights, patch, step);
    Triangulate(mesh, kInfinity);
    return mesh;
}

Mesh BuildSkirt(const HeightField& heights, TerrainPatch patch, int step, PatchSide side) {
    // Counting from the middle lets one formula serve all four sides, which needs an even
    // `patch.cells`: with 8 cells, side {1, 0} gives x = 8 and z from 0 to 8.
    const int half = patch.cells / 2;
    Mesh mesh;
    // From left to right, as the neighbour sees it.
    for (int along = -half; along <= half; along += step) {
        MeshVertex vertex = VertexAt(heights, patch, half + side.columns * half - side.rows * along,
                                     half + side.rows * half + side.columns * along);
        mesh.vertices.push_back(vertex);
        // The lowered copy keeps the normal of the ground's edge. Even indices are thus the upper
        // edge and odd ones the lower.
        vertex.position.y -= kSkirtDepth;
        mesh.vertices.push_back(vertex);
    }
    for (std::uint32_t top = 0; top + 2 < mesh.vertices.size(); top += 2)
        mesh.indices.insert(mesh.indices.end(), {top + 1, top, top + 2, top + 1, top + 2, top + 3});
    return mesh;
}

Mesh BuildWaterBed(const HeightField& heights, TerrainPatch patch, float level) {
    Mesh mesh = Lattice(heights, patch, 1);
    Triangulate(mesh, level);
    return mesh;
}

}  // namespace Marrowvale
