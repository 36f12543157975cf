/*
 * Turns one square of ground into a packed Detour tile. Cells are marked walkable from the
 * terrain, those under obstacles are struck out, and Detour's tile cache functions trace the
 * remainder into regions, outlines and polygons. Working memory belongs to the single call, and
 * only the finished bytes outlive it. A tile with nothing to walk on yields no bytes, which is not
 * a failure.
 */
#include "platform/nav/tile_builder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <array>
#include <memory_resource>

namespace Marrowvale {
namespace {

constexpr int kCellCount = kNavTileCells * kNavTileCells;
constexpr float kOutlineError = 0.9f;  // in cells: how far a straightened edge may stray
constexpr int kClimb = 1;

using Cells = std::array<unsigned char, kCellCount>;

/// Working memory that is all freed at once.
class Scratch final : public dtTileCacheAlloc {
public:
    // Detour takes null for a lack of memory, so even a request for 0 bytes gets a real block.
    void* alloc(std::size_t size) override { return memory.allocate(std::max<std::size_t>(size, 1)); }
    void free(void*) override {}

private:
    std::pmr::monotonic_buffer_resource memory{std::size_t{32} * 1024};
};

/// For each cell, one bit a side (-X, +Z, +X, -Z): the low four lead to a neighbour, the high four out of the
/// tile.
constexpr Cells Connections() {
    Cells cells{};
    for (int index = 0; index < kCellCount; ++index) {
        const int x = index % kNavTileCells;
        const int z = index / kNavTileCells;
        // The cell at x = 0, z = 0 has its -X and -Z sides on the border: `out` is 1 | 8 = 9, the
        // inner bits are 6, and the cell becomes 0x96.
        const int out = (x == 0 ? 1 : 0) | (z == kNavTileCells - 1 ? 2 : 0) |
                        (x == kNavTileCells - 1 ? 4 : 0) | (z == 0 ? 8 : 0);
        cells[static_cast<std::size_t>(index)] = static_cast<unsigned char>(out << 4 | (~out & 0xF));
    }
    return cells;
}

Cells MarkAreas(const NavGround& ground, Vector2 corner, std::span<const Footprint> obstacles) {
    Cells areas{};
    const auto each_cell = [&](Rect within, auto visit) {
        const auto cell = [](float offset) {
            // Clamping keeps the loops inside the tile: an offset of -3 gives cell 0 and 7.9 gives
            // 31. A box wholly outside still visits border cells, so each visitor must test the
            // point itself.
            return Clamp(FloorToInt(offset / kNavCell), 0, kNavTileCells - 1);
        };
        const Vector2 low = within.min - corner;
        const Vector2 high = within.max - corner;
        for (int z = cell(low.y), last_z = cell(high.y); z <= last_z; ++z) {
            for (int x = cell(low.x), last_x = cell(high.x); x <= last_x; ++x) {
                // A cell is judged by its centre alone, 0.125 in from its sides.
                const Vector2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(z) + 0.5f};
                visit(corner + middle * kNavCell, areas[static_cast<std::size_t>(z * kNavTileCells + x)]);
            }
        }
    };
    each_cell(ground.area, [&](Vector2 point, unsigned char& area) {
        if (ground.IsWalkable(point)) area = DT_TILECACHE_WALKABLE_AREA;
    });
    // Obstacles come after the ground, or the ground would mark their cells walkable again.
    for (const Footprint& obstacle : obstacles) {
        each_cell(obstacle.GetBounds(), [&](Vector2 point, unsigned char& area) {
            if (obstacle.Covers(point)) area = DT_TILECACHE_NULL_AREA;
        });
    }
    return areas;
}

bool Trace(Cells areas, Scratch& scratch, dtTileCachePolyMesh& polygons) {
    static constexpr Cells kConnections = Connections();
    // Copied because the layer holds pointers to mutable cells, while the table is constant.
    Cells connections = kConnections;
    // All heights are 0, so the climb limit never parts two cells.
    Cells heights{};
    Cells regions{};
    dtTileCacheLayerHeader header{};
    header.width = header.height = kNavTileCells;
    dtTileCacheLayer layer{&header, 0, heights.data(), areas.data(), connections.data(), regions.data()};
    dtTileCacheContourSet outlines{};
    return dtStatusSucceed(dtBuildTileCacheRegions(&scratch, layer, kClimb)) &&
           dtStatusSucceed(dtBuildTileCacheContours(&scratch, layer, kClimb, kOutlineError, outlines)) &&
           dtStatusSucceed(dtBuildTileCachePolyMesh(&scratch, outlines, polygons));
}

}  // namespace

bool NavGround::IsWalkable(Vector2 point) const {
    // Tested first, so that heights are only looked up within the area.
    if (!area.Contains(point)) return false;
    return !heights || (heights->HeightAt(point.x, point.y) >= lowest &&
                        heights->NormalAt(point.x, point.y).y >= least_upright);
}

void TileData::Free::operator()(unsigned char* memory) const {
    // Detour allocated the bytes with its own allocator, so they must go back through it.
    dtFree(memory);
}

TileData BuildTile(const NavGround& ground, int column, int row, std::span<const Footprint> obstacles) {
    const Vector2 corner =
        ground.area.min + Vector2{static_cast<float>(column), static_cast<float>(row)} * kNavTileSide;
    // Must outlive `polygons`, whose arrays lie in this memory.
    Scratch scratch;
    dtTileCachePolyMesh polygons{};
    if (!Trace(MarkAreas(ground, corner, obstacles), scratch, polygons)) return {.failed = true};
    // `dtCreateNavMeshData` refuses a mesh without polygons, which would make an empty tile look
    // like a failed one.
    if (polygons.npolys == 0) return {};
    // Detour's default filter passes over polygons that have no flag set.
    std::fill_n(polygons.flags, polygons.npolys, 1);

    // The vertices are whole cells counted from `bmin`, and `cs` scales them back to world units.
    dtNavMeshCreateParams params{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .tileX = column,
        .tileY = row,
        .bmin = {corner.x, 0, corner.y},
        .bmax = {corner.x + kNavTileSide, 1, corner.y + kNavTileSide},
        .walkableHeight = 2,
        .walkableRadius = ground.agent_radius,
        .walkableClimb = kClimb,
        .cs = kNavCell,
        .ch = 1,
    };
    TileData tile;
    unsigned char* bytes = nullptr;
    tile.failed = !dtCreateNavMeshData(&params, &bytes, &tile.size);
    tile.bytes.reset(bytes);
    return tile;
}

}  // namespace Marrowvale
