#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class NavObstacle;
class NavTiles;
class PathFinder;

struct NavPath {
    enum class Status {
        Invalid,
        Partial,  // the goal is cut off: the path ends as near to it as one can get
        Complete,
    };

    Status status = Status::Invalid;
    std::vector<Vector3> corners;  // on the ground, the start first
};

/// Where one can walk: the terrain's play area without deep water, steep slopes and every `NavObstacle`. In a
/// scene with no terrain it is a level square around the origin. Queries see every change made so far.
class NavMesh : public Component, public Singleton<NavMesh> {
public:
    /// Area masks. All ground is of the one walkable area.
    static constexpr int kWalkable = 1;
    static constexpr int kAllAreas = ~0;

    NavMesh();
    ~NavMesh() override;

    void Describe(Fields& fields) override;

    /// The walkable point nearest to `position`, if one lies within `max_distance`.
    std::optional<Vector3> NearestPoint(Vector3 position, float max_distance, int areas = kAllAreas);
    /// Both ends must lie on the mesh, or within a step of it.
    NavPath FindPath(Vector3 from, Vector3 to, int areas = kAllAreas);

    // For steering. These three ignore heights.
    /// Whether one can walk in a straight line from one point to the other.
    bool IsStraightWalk(Vector3 from, Vector3 to);
    /// How far one can walk in every direction, up to `limit`; 0 off the mesh.
    float Clearance(Vector3 position, float limit);
    /// Where a short step ends when it slides along whatever is in its way. From off the mesh it leads back
    /// on.
    Vector3 Slide(Vector3 from, Vector3 to);

    /// The tiles, brought up to date, for the rest of platform/nav.
    NavTiles& Tiles();

    float agent_radius = 0.4f;  // paths keep this far from obstacles
    float max_slope = 35;       // degrees
    float max_depth = 0.5f;     // of water that can be waded
    float size = 100;           // the side of the square where there is no terrain

private:
    friend class NavObstacle;

    void OnLateUpdate() override;

    void NoteChanged(NavObstacle& obstacle);
    void Forget(NavObstacle& obstacle);
    void Build();

    std::unique_ptr<NavTiles> tiles;  // made on first use, when the scene's obstacles are in place
    std::unique_ptr<PathFinder> finder;
    std::vector<NavObstacle*> changed;
};

}  // namespace Marrowvale
