#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <vector>

#include "platform/nav/tile_builder.h"

namespace Marrowvale {

/// The Detour mesh, and the obstacles on each of its tiles. For platform/nav alone.
///
/// There is one storey of ground, so the mesh lies flat at y = 0 and heights come from the terrain
/// afterwards.
class NavTiles {
public:
    explicit NavTiles(NavGround ground);

    /// Both take effect at the next `Rebuild`.
    void Add(const Footprint& obstacle);
    void Remove(const Footprint& obstacle);
    /// Builds the tiles that changed. References to their polygons become invalid.
    void Rebuild();

    dtNavMesh& Mesh() { return mesh; }
    const Rect& Area() const { return ground.area; }
    /// No path leads from one island to another.
    int IslandOf(dtPolyRef polygon);

private:
    struct Tile {
        std::vector<Footprint> obstacles;
        TileData data;  // the mesh points into it
        bool stale = false;
    };

    template <class Change>
    void ChangeTilesUnder(Footprint obstacle, Change change);
    void Replace(int index, TileData data);
    int SlotOf(dtPolyRef polygon) const;
    int Root(int slot);
    void FindIslands();

    NavGround ground;
    int columns;
    int rows;
    std::vector<Tile> tiles;
    std::vector<int> stale;
    dtNavMesh mesh;  // after the tiles, whose data it reads to the last

    std::vector<int> islands;     // disjoint sets of polygons; empty until asked for after a change
    std::vector<int> first_slot;  // in `islands`, by the mesh's own tile number
};

}  // namespace Marrowvale
