#pragma once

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

/// The ground with a vertex at every `step` cells. A skirt hangs from its rim to hide the cracks between
/// patches of different steps.
Mesh BuildGround(const HeightField& heights, TerrainPatch patch, int step);

/// The cells of the ground that have a corner below `level`. They keep the height of the bed, from which the
/// water's shader takes its depth.
Mesh BuildWaterBed(const HeightField& heights, TerrainPatch patch, float level);

}  // namespace Marrowvale
