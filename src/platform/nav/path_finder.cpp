/*
 * Answers walking queries on the flat Detour mesh. Each query first snaps its starting position to
 * a point together with the polygon it lies on. `FindPath` then tries a straight line, moves a
 * goal on another island to the nearest point of the start's own, searches for a chain of
 * polygons, and reduces its corners to those still needed. Polygon references go stale when tiles
 * are rebuilt, so none is used beyond a call. The search buffers are shared, so calls on one
 * finder must not overlap.
 */
#include "platform/nav/path_finder.h"

#include <array>

#include "platform/base/log.h"
#include "platform/nav/nav_tiles.h"

namespace Marrowvale {
namespace {

constexpr int kSearchNodes = 65535;
constexpr int kLongestCorridor = 4096;
constexpr int kMostCorners = 1024;
constexpr float kStep = 1;           // how far off the mesh the end of a path may lie
constexpr float kFirstReach = 0.5f;  // of the search for a nearest point
constexpr float kOnMesh = 0.01f;
constexpr std::size_t kCornersAhead = 4;

// Detour takes a point as three floats. The returned array lives until the end of the full
// expression, so `.data()` may be passed straight into a call.
std::array<float, 3> Flat(Vector3 point) {
    return {point.x, 0, point.z};
}

/// Hands each polygon of a Detour query to a callable.
template <class Visit>
class EachPolygon final : public dtPolyQuery {
public:
    explicit EachPolygon(Visit visit) : visit(visit) {}

    // Detour may call this several times in one query, with a batch of polygons each time.
    void process(const dtMeshTile* tile, dtPoly** polygons, dtPolyRef* references, int count) override {
        for (int i = 0; i < count; ++i) visit(*tile, *polygons[i], references[i]);
    }

private:
    Visit visit;
};

/// The point of a convex polygon that is nearest to `point`.
Vector3 ClosestOn(const dtMeshTile& tile, const dtPoly& polygon, Vector3 point) {
    // The index wraps around, so that the last edge leads back to the first vertex.
    const auto vertex = [&](int index) {
        const float* coordinates = &tile.verts[3 * std::size_t{polygon.verts[index % polygon.vertCount]}];
        return Vector3{coordinates[0], 0, coordinates[2]};
    };
    // Stays empty if the point is on the inner side of every edge. It is then inside the polygon
    // and is itself the answer.
    std::optional<Vector3> closest;
    for (int i = 0; i < polygon.vertCount; ++i) {
        const Vector3 from = vertex(i);
        const Vector3 edge = vertex(i + 1) - from;
        if (Cross(edge, point - from).y >= 0) continue;  // on the inner side
        // The clamp keeps the result on the edge: for an edge 4 long and a point 5 along it, 20 /
        // 16 becomes 1, the far vertex.
        const Vector3 on_edge = from + edge * Clamp01(Dot(point - from, edge) / edge.LengthSquared());
        if (!closest || DistanceSquared(on_edge, point) < DistanceSquared(*closest, point)) closest = on_edge;
    }
    return closest.value_or(point);
}

}  // namespace

PathFinder::PathFinder(NavTiles& tiles)
    : tiles(tiles),
      corridor(kLongestCorridor),
      corner_points(std::size_t{3} * kMostCorners),
      corner_polygons(kMostCorners) {
    if (dtStatusFailed(query.init(&tiles.Mesh(), kSearchNodes)))
        Log::Error("The path finder could not be set up");
}

std::optional<Vector3> PathFinder::NearestPoint(Vector3 position, float max_distance) {
    const std::optional<Place> place = Nearest(position.Flat(), max_distance);
    return place ? std::optional(place->point) : std::nullopt;
}

NavPath PathFinder::FindPath(Vector3 from, Vector3 to) {
    const std::optional<Place> start = Nearest(from.Flat(), kStep);
    std::optional<Place> goal = Nearest(to.Flat(), kStep);
    if (!start || !goal) return {};
    // Nothing is shorter than a clear straight line, so the search can be skipped.
    if (IsClear(*start, goal->point)) return {NavPath::Status::Complete, {start->point, goal->point}};

    // A search for a goal that is cut off would comb the whole map before it gave up.
    const Vector3 wanted = goal->point;
    if (const int island = tiles.IslandOf(start->polygon); island != tiles.IslandOf(goal->polygon)) {
        // The reach is unlimited because the start's own polygon is on this island, however far
        // away the goal is.
        goal = Nearest(wanted, kInfinity, island);
    }
    const std::vector<Place> corners = goal ? Search(*start, *goal) : std::vector<Place>{};
    if (corners.empty()) return {};
    // Measured against the goal first asked for, not its replacement. Half a cell is 0.125, so a
    // path that ends 0.1 away still counts as complete.
    const bool arrives = Distance(corners.back().point, wanted) < kNavCell / 2;
    return {arrives ? NavPath::Status::Complete : NavPath::Status::Partial, Straighten(corners)};
}

bool PathFinder::IsStraightWalk(Vector3 from, Vector3 to) {
    const std::optional<Place> start = Nearest(from, kStep);
    return start && IsClear(*start, to);
}

float PathFinder::Clearance(Vector3 position, float limit) {
    const std::optional<Place> place = Nearest(position, kOnMesh);
    if (!place) return 0;
    float distance = 0;
    std::array<float, 3> wall{};
    std::array<float, 3> normal{};
    query.findDistanceToWall(place->polygon, Flat(place->point).data(), limit, &filter, &distance,
                             wall.data(), normal.data());
    return distance;
}

Vector3 PathFinder::Slide(Vector3 from, Vector3 to) {
    const std::optional<Place> start = Nearest(from, kInfinity);
    // Without any mesh, or from a position that is not finite, the step is left as it was asked
    // for.
    if (!start) return to;
    // Holds the start beforehand, so a call that Detour rejects results in no movement.
    std::array<float, 3> end = Flat(start->point);
    std::array<dtPolyRef, 16> crossed{};
    int count = 0;
    query.moveAlongSurface(start->polygon, Flat(start->point).data(), Flat(to).data(), &filter, end.data(),
                           crossed.data(), &count, static_cast<int>(crossed.size()));
    return {end[0], 0, end[2]};
}

std::optional<PathFinder::Place> PathFinder::Nearest(Vector3 position, float max_distance,
                                                     std::optional<int> island) {
    if (!position.IsFinite()) return std::nullopt;
    std::optional<Place> nearest;
    // Kept across the widening squares, which meet the same polygons again.
    float best = kInfinity;
    EachPolygon consider([&](const dtMeshTile& tile, const dtPoly& polygon, dtPolyRef reference) {
        if (island && tiles.IslandOf(reference) != *island) return;
        const Vector3 point = ClosestOn(tile, polygon, position);
        if (const float distance = Distance(point, position); distance < best) {
            best = distance;
            nearest = Place{point, reference};
        }
    });

    // Ever wider squares, from the nearest spot within the mesh's area: no point of the mesh lies farther
    // from that spot than from `position`.
    const Rect& area = tiles.Area();
    const Vector3 middle =
        Bounds{{area.min.x, 0, area.min.y}, {area.max.x, 0, area.max.y}}.ClosestPoint(position);
    const float widest = std::min(max_distance, std::max(area.Width(), area.Height()));
    // Polygons are picked by their bounding boxes, so the best point may lie outside the square. A
    // find at 0.6 in the first square of 0.5 sets the next reach to 0.6, which settles it. With
    // nothing found, the reach triples: 0.5, 1.5, 4.5.
    for (float reach = kFirstReach;; reach = std::min({3 * reach, best, widest})) {
        const std::array<float, 3> extents{reach, 1, reach};
        query.queryPolygons(Flat(middle).data(), extents.data(), &filter, &consider);
        if (best <= reach || !(reach < widest)) break;
    }
    // The first square may already reach beyond `max_distance`, so the limit is checked once more.
    return best <= max_distance ? nearest : std::nullopt;
}

bool PathFinder::IsClear(const Place& from, Vector3 to) const {
    // A line to a corner ends on a wall, and may be stopped a hair before it.
    constexpr float kHair = 0.01f;
    dtRaycastHit hit{};
    const dtStatus status =
        query.raycast(from.polygon, Flat(from.point).data(), Flat(to).data(), &filter, 0, &hit);
    return dtStatusSucceed(status) && (hit.t >= 1 || (1 - hit.t) * Distance(from.point, to) < kHair);
}

std::vector<PathFinder::Place> PathFinder::Search(const Place& from, const Place& to) {
    const std::array start = Flat(from.point);
    const std::array end = Flat(to.point);
    int length = 0;
    int count = 0;
    query.findPath(from.polygon, to.polygon, start.data(), end.data(), &filter, corridor.data(), &length,
                   kLongestCorridor);
    // The status is not consulted: a search that stops short still leaves a chain towards the
    // goal, and only an empty one is useless.
    if (length == 0) return {};
    query.findStraightPath(start.data(), end.data(), corridor.data(), length, corner_points.data(), nullptr,
                           corner_polygons.data(), &count, kMostCorners);

    std::vector<Place> corners;
    // Detour marks the end of a path with polygon 0. That does no harm, as `Straighten` never
    // casts a line from the last corner.
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
        corners.push_back({{corner_points[3 * i], 0, corner_points[3 * i + 2]}, corner_polygons[i]});
    }
    return corners;
}

/// The search goes from edge to edge, so its way can bend at a tile's corner with nothing there to go around.
std::vector<Vector3> PathFinder::Straighten(const std::vector<Place>& corners) const {
    std::vector<Vector3> kept{corners.front().point};
    for (std::size_t at = 0; at + 1 < corners.size();) {
        // Tries the farthest of the next four corners first. If 3 is the farthest in sight from 0,
        // then 1 and 2 are dropped and the walk goes on from 3. The very next corner is taken
        // unchecked, since the search already joined the two.
        std::size_t next = std::min(at + kCornersAhead, corners.size() - 1);
        while (next > at + 1 && !IsClear(corners[at], corners[next].point)) --next;
        kept.push_back(corners[next].point);
        at = next;
    }
    return kept;
}

}  // namespace Marrowvale
