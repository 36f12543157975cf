/*
 * Answers questions about walking from tiles that it builds on the first query and then keeps up
 * to date. Queries go through Tiles before they use the finder, so they see the obstacles as they
 * now stand. Obstacles report through NoteChanged and wait in a queue; Tiles swaps their old
 * footprints for the new ones and rebuilds once for the whole batch. The `carved` footprint of an
 * obstacle records what the tiles hold for it.
 */
#include "platform/nav/nav_mesh.h"

#include "platform/nav/nav_obstacle.h"
#include "platform/nav/nav_tiles.h"
#include "platform/nav/path_finder.h"
#include "platform/resource/fields.h"
#include "platform/terrain/terrain.h"

namespace Marrowvale {
namespace {

Vector3 OnGround(Vector3 position) {
    const Terrain* terrain = Terrain::Get();
    return terrain ? terrain->OnGround(position) : position.Flat();
}

}  // namespace

NavMesh::NavMesh() = default;

NavMesh::~NavMesh() = default;

void NavMesh::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("agent_radius", agent_radius);
    fields("max_slope", max_slope);
    fields("max_depth", max_depth);
    fields("size", size);
    fields.Check(agent_radius >= 0, "agent_radius", "a radius of 0 or more");
    fields.Check(max_slope > 0 && max_slope <= 90, "max_slope", "an angle above 0, up to 90");
    fields.Check(size >= 1 && size <= 500, "size", "a size from 1 to 500");
}

std::optional<Vector3> NavMesh::NearestPoint(Vector3 position, float max_distance, int areas) {
    if (!(areas & kWalkable)) return std::nullopt;
    Tiles();
    const std::optional<Vector3> nearest = finder->NearestPoint(position, max_distance);
    // Measured again on the ground, since the difference in height can put the point out of reach.
    if (!nearest || Distance(OnGround(*nearest), position) > max_distance) return std::nullopt;
    return OnGround(*nearest);
}

NavPath NavMesh::FindPath(Vector3 from, Vector3 to, int areas) {
    if (!(areas & kWalkable)) return {};
    Tiles();
    NavPath path = finder->FindPath(from, to);
    for (Vector3& corner : path.corners) corner = OnGround(corner);
    return path;
}

bool NavMesh::IsStraightWalk(Vector3 from, Vector3 to) {
    Tiles();
    return finder->IsStraightWalk(from.Flat(), to.Flat());
}

float NavMesh::Clearance(Vector3 position, float limit) {
    Tiles();
    return finder->Clearance(position.Flat(), limit);
}

Vector3 NavMesh::Slide(Vector3 from, Vector3 to) {
    Tiles();
    return finder->Slide(from.Flat(), to.Flat());
}

NavTiles& NavMesh::Tiles() {
    if (!tiles) Build();
    for (NavObstacle* obstacle : changed) {
        obstacle->queued = false;
        const Footprint footprint = obstacle->GetFootprint();
        // An obstacle that is back where it was carved costs no change to the tiles.
        if (obstacle->carved == footprint) continue;
        // Takes out the footprint that was added, not the present one, or the old hole would
        // remain.
        if (obstacle->carved) tiles->Remove(*obstacle->carved);
        tiles->Add(footprint);
        obstacle->carved = footprint;
    }
    changed.clear();
    tiles->Rebuild();
    return *tiles;
}

void NavMesh::OnLateUpdate() {
    // Keeps the work in the frame that caused it, where it would otherwise pile up for the next path.
    Tiles();
}

void NavMesh::NoteChanged(NavObstacle& obstacle) {
    // The flag keeps an obstacle from being queued twice. Before the tiles exist nothing is
    // queued, because Build goes through all obstacles.
    if (tiles && !std::exchange(obstacle.queued, true)) changed.push_back(&obstacle);
}

void NavMesh::Forget(NavObstacle& obstacle) {
    if (!tiles) return;
    // Leaves no pointer to the obstacle in the queue for the next Tiles to follow.
    if (std::exchange(obstacle.queued, false)) std::erase(changed, &obstacle);
    if (obstacle.carved) tiles->Remove(*obstacle.carved);
    obstacle.carved.reset();
}

void NavMesh::Build() {
    NavGround ground{.area = {{-size / 2, -size / 2}, {size / 2, size / 2}}, .agent_radius = agent_radius};
    if (const Terrain* terrain = Terrain::Get()) {
        ground.area = terrain->PlayArea();
        ground.heights = terrain->Heights();
        // With water at 3 and a max_depth of 1 the lowest ground is 2; without water it is minus
        // infinity, which sets no limit.
        ground.lowest = terrain->WaterLevel().value_or(-kInfinity) - max_depth;
        ground.least_upright = std::cos(Radians(max_slope));
    }
    tiles = std::make_unique<NavTiles>(std::move(ground));
    finder = std::make_unique<PathFinder>(*tiles);
    for (NavObstacle* obstacle : NavObstacle::GetAll()) {
        // The new tiles hold no footprints. A stale `carved` would equal the present one, and
        // Tiles would skip the obstacle.
        obstacle->carved.reset();
        obstacle->queued = false;
        // Comes after `tiles` is set, since NoteChanged ignores reports until then.
        obstacle->Reshape();
    }
}

}  // namespace Marrowvale
