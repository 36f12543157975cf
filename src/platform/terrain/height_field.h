#pragma once

#include <optional>
#include <vector>

#include "platform/math/shapes.h"

namespace Marrowvale {

/// A square grid of heights centred on the origin; columns run along X and rows along Z.
///
/// The surface is two flat triangles a cell, split from corner (column, row) to (column + 1, row + 1).
/// Whoever draws it that way sees exactly the ground that rays and feet meet.
class HeightField {
public:
    /// Level at 0, with `cells` cells along each side.
    explicit HeightField(int cells = 1, float spacing = 1);

    /// Along each side; columns and rows run from 0 to this, both included.
    int Cells() const { return cells; }
    float Spacing() const { return spacing; }
    /// From the origin to an edge.
    float Extent() const { return Spacing() * static_cast<float>(cells) / 2; }
    /// The X of a column or the Z of a row.
    float Coordinate(int index) const { return static_cast<float>(index) * spacing - Extent(); }
    bool Covers(float x, float z) const { return std::abs(x) <= Extent() && std::abs(z) <= Extent(); }

    float At(int column, int row) const { return heights[Index(column, row)]; }
    void Set(int column, int row, float height);
    Vector3 Point(int column, int row) const {
        return {Coordinate(column), At(column, row), Coordinate(row)};
    }
    /// Averaged over the neighbouring cells, for smooth shading.
    Vector3 SmoothNormal(int column, int row) const;
    /// Holds the whole surface.
    Bounds GetBounds() const { return {{-Extent(), lowest, -Extent()}, {Extent(), highest, Extent()}}; }

    /// Beyond an edge these two answer for the nearest point on it.
    float HeightAt(float x, float z) const;
    Vector3 NormalAt(float x, float z) const;
    /// How far along the ray it first goes down through the surface.
    std::optional<float> Raycast(const Ray& ray, float length) const;

private:
    struct Facet;

    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row * (cells + 1) + column);
    }
    Facet FacetAt(float x, float z) const;

    int cells;
    float spacing;
    float lowest = 0;
    float highest = 0;
    std::vector<float> heights;
};

}  // namespace Marrowvale
