#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>
#include <vector>

#include "platform/nav/nav_mesh.h"

namespace Marrowvale {

/// Searches the flat mesh of `NavTiles`: heights are ignored going in, and 0 coming out. For platform/nav
/// alone.
class PathFinder {
public:
    explicit PathFinder(NavTiles& tiles);

    std::optional<Vector3> NearestPoint(Vector3 position, float max_distance);
    NavPath FindPath(Vector3 from, Vector3 to);
    bool IsStraightWalk(Vector3 from, Vector3 to);
    float Clearance(Vector3 position, float limit);
    Vector3 Slide(Vector3 from, Vector3 to);

private:
    /// A point on the mesh.
    struct Place {
        Vector3 point;
        dtPolyRef polygon = 0;
    };

    std::optional<Place> Nearest(Vector3 position, float max_distance,
                                 std::optional<int> island = std::nullopt);
    bool IsClear(const Place& from, Vector3 to) const;
    std::vector<Place> Search(const Place& from, const Place& to);
    std::vector<Vector3> Straighten(const std::vector<Place>& corners) const;

    NavTiles& tiles;
    dtNavMeshQuery query;
    dtQueryFilter filter;

    // Kept between searches to spare the allocations.
    std::vector<dtPolyRef> corridor;
    std::vector<float> corner_points;
    std::vector<dtPolyRef> corner_polygons;
};

}  // namespace Marrowvale
