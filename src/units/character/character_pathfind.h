#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Marrowvale {

/// Finds a unit's way round obstacles and hands it one waypoint at a time. The `Character` beside it does
/// the walking, and steps this as it goes.
class CharacterPathfind : public Component {
public:
    void Describe(Fields& fields) override;

    void MoveTo(Vector3 pos);
    /// Moves the destination without planning; `FollowDrift` plans again once it has moved far enough.
    void UpdateMoveTo(Vector3 pos);
    void Stop();

    /// Passes the waypoints that a unit at `pos` has reached; never the last.
    void Advance(Vector3 pos);
    void FollowDrift();
    void StopAtPathsEnd();
    /// Along the ground: the unit's height is the ground's business.
    bool IsNear(Vector3 pos, Vector3 point) const {
        return (point - pos).Flat().LengthSquared() < path_threshold * path_threshold;
    }

    bool HasTarget() const { return has_target; }
    bool HasPath() const { return has_target && has_path; }
    bool HasFailed() const { return has_target && !calculating_path && !has_path; }
    bool IsCalculating() const { return calculating_path; }
    Vector3 GetNextTarget() const { return move_target_next; }
    /// The destination that was asked for, and the nearest to it that can be reached.
    Vector3 GetFinalTarget() const { return path_target; }
    Vector3 GetFinalDestination() const { return path_target_calculated; }
    float GetTargetOffset() const { return Distance(path_target, path_target_calculated); }
    bool IsTargetUnreachable(float max_offset) const {
        return has_target && !calculating_path && GetTargetOffset() > max_offset;
    }

    float path_threshold = 0.5f;  // how near counts as reached
    float path_dist_max = 10;     // how far off the mesh either end may lie
    bool force_navmesh = false;   // without a path the unit stays put, instead of walking straight

private:
    void OnCreate() override;

    void CalculateNavmesh();

    bool has_target = false;
    bool has_path = false;
    bool calculating_path = false;
    Vector3 move_target;
    Vector3 move_target_next;
    Vector3 path_target;
    Vector3 path_target_calculated;
    std::vector<Vector3> nav_paths;
    std::size_t path_index = 0;
};

}  // namespace Marrowvale
