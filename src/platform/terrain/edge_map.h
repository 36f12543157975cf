#pragma once

#include <vector>

#include "platform/terrain/landscape.h"

namespace Marrowvale {

/// A square lattice of sample points over the land.
struct Lattice {
    Vector2 corner;
    float step = 1;
    int side = 0;  // points along each side

    Vector2 Point(int column, int row) const {
        return corner + Vector2{static_cast<float>(column), static_cast<float>(row)} * step;
    }
    std::size_t Index(int column, int row) const { return static_cast<std::size_t>(row * side + column); }
    std::size_t Count() const { return Index(0, side); }
};

/// How far each point of a lattice lies from the nearest edge of some courses and discs: negative within
/// them, and never more than `reach`.
class EdgeMap {
public:
    /// The shores of a landscape's rivers and ponds, which wander a little.
    static EdgeMap Shores(const Landscape& landscape, const Lattice& lattice, float reach);

    EdgeMap(const Lattice& lattice, float reach, const std::vector<Landscape::Course>& courses);

    float At(int column, int row) const { return distances[lattice.Index(column, row)]; }
    /// Between the lattice's points; beyond it, as on its nearest side.
    float At(Vector2 point) const;

private:
    /// Adds everything within `radius` of the line between two points. `fillet` rounds the corners where it
    /// meets what is there already.
    void Stamp(Vector2 from, Vector2 to, float radius, float fillet = 0);

    Lattice lattice;
    float reach;
    std::vector<float> distances;
};

}  // namespace Marrowvale
