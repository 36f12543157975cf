/*
 * Keeps a Detour mesh in step with a changing set of obstacles. Adding or removing one only edits
 * the lists of the tiles beneath it and queues those tiles. `Rebuild` then builds the queued
 * tiles, on several threads if there are many, and swaps them into the mesh one at a time. Islands
 * are worked out from the polygon links on first request and dropped whenever tiles were rebuilt.
 */
#include "platform/nav/nav_tiles.h"

#include <fmt/core.h>

#include <numeric>
#include <utility>

#include "platform/base/log.h"
#include "platform/base/parallel.h"

namespace Marrowvale {
namespace {

constexpr int kMostPolygonsInTile = 512;
constexpr int kTilesWorthThreads = 32;

}  // namespace

NavTiles::NavTiles(NavGround walkable)
    : ground(std::move(walkable)),
      columns(CeilToInt(ground.area.Width() / kNavTileSide)),
      rows(CeilToInt(ground.area.Height() / kNavTileSide)),
      tiles(static_cast<std::size_t>(columns * rows)) {
    // Tiles are counted from the area's lowest corner here, in `ChangeTilesUnder` and in
    // `BuildTile`; the three must agree.
    const dtNavMeshParams params{{ground.area.min.x, 0, ground.area.min.y},
                                 kNavTileSide,
                                 kNavTileSide,
                                 columns * rows,
                                 kMostPolygonsInTile};
    if (dtStatusFailed(mesh.init(&params))) Log::Error("The navigation mesh could not be set up");
    for (int index = 0; index < columns * rows; ++index) {
        // Every tile starts out queued, so the first `Rebuild` also builds those that no obstacle
        // touches.
        tiles[static_cast<std::size_t>(index)].stale = true;
        stale.push_back(index);
    }
}

template <class Change>
void NavTiles::ChangeTilesUnder(Footprint obstacle, Change change) {
    // Widened before the tiles are picked, because an obstacle just outside a tile still takes
    // ground from it. `Remove` widens in the same way, so it finds its entry only if given the
    // footprint that was added.
    obstacle.radius += ground.agent_radius;
    const Rect bounds = obstacle.GetBounds();
    if (!std::isfinite(bounds.Width() + bounds.Height())) return;
    const Vector2 low = (bounds.min - ground.area.min) / kNavTileSide;
    const Vector2 high = (bounds.max - ground.area.min) / kNavTileSide;
    // With tiles 8 wide, an obstacle from 7 to 9 along x touches columns 0 and 1. One wholly
    // outside the area leaves the loop empty.
    for (int row = std::max(FloorToInt(low.y), 0); row <= std::min(FloorToInt(high.y), rows - 1); ++row) {
        for (int column = std::max(FloorToInt(low.x), 0); column <= std::min(FloorToInt(high.x), columns - 1);
             ++column) {
            const int index = row * columns + column;
            Tile& tile = tiles[static_cast<std::size_t>(index)];
            change(tile.obstacles, obstacle);
            // The flag keeps a tile from being queued twice, however many obstacles change on it.
            if (!std::exchange(tile.stale, true)) stale.push_back(index);
        }
    }
}

void NavTiles::Add(const Footprint& obstacle) {
    ChangeTilesUnder(obstacle,
                     [](std::vector<Footprint>& list, const Footprint& wide) { list.push_back(wide); });
}

void NavTiles::Remove(const Footprint& obstacle) {
    ChangeTilesUnder(obstacle, [](std::vector<Footprint>& list, const Footprint& wide) {
        // Only one, since another obstacle may stand on the very same spot.
        if (const auto found = std::find(list.begin(), list.end(), wide); found != list.end())
            list.erase(found);
    });
}

void NavTiles::Rebuild() {
    if (stale.empty()) return;
    std::vector<TileData> built(stale.size());
    // Each job writes only its own element of `built` and just reads the rest, so the jobs need no
    // lock.
    const auto build = [&](int job) {
        const int index = stale[static_cast<std::size_t>(job)];
        built[static_cast<std::size_t>(job)] = BuildTile(ground, index % columns, index / columns,
                                                         tiles[static_cast<std::size_t>(index)].obstacles);
    };
    const int count = static_cast<int>(stale.size());
    if (count >= kTilesWorthThreads) {
        ParallelFor(count, build);
    } else {
        for (int job = 0; job < count; ++job) build(job);
    }
    // Linked one by one in a fixed order, so that the threads leave no trace in the mesh.
    for (std::size_t job = 0; job < stale.size(); ++job) Replace(stale[job], std::move(built[job]));
    stale.clear();
    islands.clear();
}

void NavTiles::Replace(int index, TileData data) {
    Tile& tile = tiles[static_cast<std::size_t>(index)];
    // The old tile must leave the mesh before `tile.data` is overwritten, since the mesh reads
    // those bytes in place.
    if (const dtTileRef old = mesh.getTileRefAt(index % columns, index / columns, 0)) {
        mesh.removeTile(old, nullptr, nullptr);
    }
    tile.data = std::move(data);
    tile.stale = false;
    // A tile without bytes is simply left out of the mesh. The flags of 0 leave ownership of the
    // bytes with `tile.data`.
    if (tile.data.failed || (tile.data.bytes && dtStatusFailed(mesh.addTile(
                                                    tile.data.bytes.get(), tile.data.size, 0, 0, nullptr)))) {
        Log::Error(
            fmt::format("Navigation tile {}, {} could not be built", index % columns, index / columns));
    }
}

int NavTiles::IslandOf(dtPolyRef polygon) {
    if (islands.empty()) FindIslands();
    return Root(SlotOf(polygon));
}

int NavTiles::SlotOf(dtPolyRef polygon) const {
    // If tiles 0 and 1 hold 5 and 3 polygons, polygon 2 of tile 1 gets slot 5 + 2 = 7.
    return first_slot[mesh.decodePolyIdTile(polygon)] + static_cast<int>(mesh.decodePolyIdPoly(polygon));
}

int NavTiles::Root(int slot) {
    // A root is its own parent. The walk up shortens the chain as it goes, which keeps later
    // lookups quick.
    const auto parent = [this](int of) -> int& { return islands[static_cast<std::size_t>(of)]; };
    while (parent(slot) != slot) slot = parent(slot) = parent(parent(slot));
    return slot;
}

/// Joins sets where it could flood: Detour has room for only so many links along a tile's edge, so a link may
/// lack its way back.
void NavTiles::FindIslands() {
    int count = 0;
    first_slot.clear();
    for (int number = 0; number < mesh.getMaxTiles(); ++number) {
        // Tiles without data get an entry too, so that Detour's tile number can be the index.
        first_slot.push_back(count);
        if (const dtMeshHeader* header = std::as_const(mesh).getTile(number)->header)
            count += header->polyCount;
    }
    islands.resize(static_cast<std::size_t>(count));
    std::iota(islands.begin(), islands.end(), 0);

    int slot = 0;
    for (int number = 0; number < mesh.getMaxTiles(); ++number) {
        const dtMeshTile& tile = *std::as_const(mesh).getTile(number);
        for (int i = 0; tile.header && i < tile.header->polyCount; ++i, ++slot) {
            for (unsigned link = tile.polys[i].firstLink; link != DT_NULL_LINK;
                 link = tile.links[link].next) {
                const int own = Root(slot);
                const int other = Root(SlotOf(tile.links[link].ref));
                // The lower root becomes the parent, so roots 3 and 7 merge under 3 and no cycle
                // can form.
                islands[static_cast<std::size_t>(std::max(own, other))] = std::min(own, other);
            }
        }
    }
}

}  // namespace Marrowvale
