#include "platform/nav/nav_tiles.h"

#include <fmt/core.h>

#include <utility>

#include "platform/base/log.h"
#include "platform/base/parallel.h"

namespace Marrowvale {
namespace {

constexpr int kMostPolygonsInTile = 512;
constexpr int kTilesWorthThreads = 32;
constexpr int kNoIsland = -1;

}  // namespace

NavTiles::NavTiles(NavGround walkable)
    : ground(std::move(walkable)),
      columns(CeilToInt(ground.area.Width() / kNavTileSide)),
      rows(CeilToInt(ground.area.Height() / kNavTileSide)),
      tiles(static_cast<std::size_t>(columns * rows)) {
    const dtNavMeshParams params{{ground.area.min.x, 0, ground.area.min.y},
                                 kNavTileSide,
                                 kNavTileSide,
                                 columns * rows,
                                 kMostPolygonsInTile};
    if (dtStatusFailed(mesh.init(&params))) Log::Error("The navigation mesh could not be set up");
    for (int index = 0; index < columns * rows; ++index) {
        tiles[static_cast<std::size_t>(index)].stale = true;
        stale.push_back(index);
    }
}

template <class Change>
void NavTiles::ChangeTilesUnder(Footprint obstacle, Change change) {
    obstacle.radius += ground.agent_radius;
    const Rect bounds = obstacle.GetBounds();
    if (!std::isfinite(bounds.Width() + bounds.Height())) return;
    const Vector2 low = (bounds.min - ground.area.min) / kNavTileSide;
    const Vector2 high = (bounds.max - ground.area.min) / kNavTileSide;
    for (int row = std::max(FloorToInt(low.y), 0); row <= std::min(FloorToInt(high.y), rows - 1); ++row) {
        for (int column = std::max(FloorToInt(low.x), 0); column <= std::min(FloorToInt(high.x), columns - 1);
             ++column) {
            const int index = row * columns + column;
            Tile& tile = tiles[static_cast<std::size_t>(index)];
            change(tile.obstacles, obstacle);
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
    if (const dtTileRef old = mesh.getTileRefAt(index % columns, index / columns, 0)) {
        mesh.removeTile(old, nullptr, nullptr);
    }
    tile.data = std::move(data);
    tile.stale = false;
    if (tile.data.failed || (tile.data.bytes && dtStatusFailed(mesh.addTile(
                                                    tile.data.bytes.get(), tile.data.size, 0, 0, nullptr)))) {
        Log::Error(
            fmt::format("Navigation tile {}, {} could not be built", index % columns, index / columns));
    }
}

int NavTiles::IslandOf(dtPolyRef polygon) {
    if (islands.empty()) FindIslands();
    return IslandSlot(polygon);
}

int& NavTiles::IslandSlot(dtPolyRef polygon) {
    return islands[first_slot[mesh.decodePolyIdTile(polygon)] + mesh.decodePolyIdPoly(polygon)];
}

void NavTiles::FindIslands() {
    std::vector<dtPolyRef> polygons;
    first_slot.clear();
    for (int number = 0; number < mesh.getMaxTiles(); ++number) {
        first_slot.push_back(polygons.size());
        const dtMeshTile* tile = std::as_const(mesh).getTile(number);
        if (!tile->header) continue;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int i = 0; i < tile->header->polyCount; ++i)
            polygons.push_back(base | static_cast<dtPolyRef>(i));
    }
    islands.assign(polygons.size(), kNoIsland);

    std::vector<dtPolyRef> open;
    int island = 0;
    const auto reach = [&](dtPolyRef polygon) {
        if (int& slot = IslandSlot(polygon); slot == kNoIsland) {
            slot = island;
            open.push_back(polygon);
        }
    };
    for (const dtPolyRef seed : polygons) {
        for (reach(seed); !open.empty();) {
            const dtMeshTile* tile = nullptr;
            const dtPoly* polygon = nullptr;
            mesh.getTileAndPolyByRefUnsafe(open.back(), &tile, &polygon);
            open.pop_back();
            for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
                reach(tile->links[link].ref);
            }
        }
        ++island;
    }
}

}  // namespace Marrowvale
