#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/nav/footprint.h"
#include "platform/terrain/height_field.h"

namespace Marrowvale {

inline constexpr float kNavCell = 0.25f;
inline constexpr int kNavTileCells = 32;
inline constexpr float kNavTileSide = kNavCell * kNavTileCells;

/// What can be walked on before any obstacle stands on it.
struct NavGround {
    bool IsWalkable(Vector2 point) const;

    Rect area;
    float agent_radius = 0;
    std::optional<HeightField> heights;  // none for level ground
    float lowest = -kInfinity;           // lower ground lies too deep under water
    float least_upright = 0;             // the Y of the steepest walkable slope's normal
};

/// One tile in the form that Detour takes.
struct TileData {
    struct Free {
        void operator()(unsigned char* memory) const;
    };

    std::unique_ptr<unsigned char, Free> bytes;  // null when nothing in the tile can be walked on
    int size = 0;
    bool failed = false;
};

/// Traces the open ground of one tile into polygons. `obstacles` are already widened by the agent's radius.
/// Many threads may call it at once.
TileData BuildTile(const NavGround& ground, int column, int row, std::span<const Footprint> obstacles);

}  // namespace Marrowvale
