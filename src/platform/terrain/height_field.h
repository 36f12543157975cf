#pragma once

#include <optional>
#include <vector>

#include "platform/math/shapes.h"

namespace Marrowvale {

/// A square grid of heights; columns run along X and rows along Z.
///
/// The surface is two flat triangles a cell, split from corner (column, row) to (column + 1, row + 1).
/// Whoever draws it that way sees exactly the ground that rays and feet meet.
class HeightField {
public:
    /// `heights` holds `cells + 1` rows of as many values. `corner` is the least X and Z.
    HeightField(Vector2 corner, int cells, float spacing, std::vector<float> heights);

    /// Along each side; columns and rows run from 0 to this, both included.
    int Cells() const { return cells; }
    float Spacing() const { return spacing; }
    /// Holds the whole surface. It need not be centred on the origin.
    const Bounds& GetBounds() const { return bounds; }
    bool Covers(float x, float z) const {
        return x >= bounds.min.x && x <= bounds.max.x && z >= bounds.min.z && z <= bounds.max.z;
    }

    float At(int column, int row) const {
        return heights[static_cast<std::size_t>(row * (cells + 1) + column)];
    }
    Vector3 Point(int column, int row) const {
        return {bounds.min.x + static_cast<float>(column) * spacing, At(column, row),
                bounds.min.z + static_cast<float>(row) * spacing};
    }
    /// Averaged over the neighbouring cells, for smooth shading.
    Vector3 SmoothNormal(int column, int row) const;

    /// Beyond an edge these two answer for the nearest point on it.
    float HeightAt(float x, float z) const;
    Vector3 NormalAt(float x, float z) const;
    /// How far along the ray it first goes down through the surface.
    std::optional<float> Raycast(const Ray& ray, float length) const;

private:
    struct Facet;

    Facet FacetAt(float x, float z) const;

    int cells;
    float spacing;
    Bounds bounds;
    std::vector<float> heights;
};

}  // namespace Marrowvale
