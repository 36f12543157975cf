#pragma once

#include <array>

#include "platform/render/mesh.h"

namespace Marrowvale {

class HeightField;

/// A square of a height field's cells; it may hang over the field's far edges.
struct TerrainPatch {
    int column = 0;
    int row = 0;
    int cells = 0;
};

Bounds BoundsOf(const HeightField& heights, TerrainPatch patch);

/// The ground with a vertex at every `step` cells.
Mesh BuildGround(const HeightField& heights, TerrainPatch patch, int step);

/// One side of a patch, as the step toward the neighbour there.
struct PatchSide {
    int columns;
    int rows;
};
inline constexpr std::array<PatchSide, 4> kPatchSides{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

/// A strip that hangs from one side of that ground, to hide the crack toward a patch of another step.
Mesh BuildSkirt(const HeightField& heights, TerrainPatch patch, int step, PatchSide side);

/// The cells of the ground that have a corner below `level`. They keep the height of the bed, from which the
/// water's shader takes its depth.
Mesh BuildWaterBed(const HeightField& heights, TerrainPatch patch, float level);

}  // namespace Marrowvale
