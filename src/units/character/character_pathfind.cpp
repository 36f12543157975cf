/*
 * Keeps a plan of waypoints from NavMeshTool for a destination that may move on meanwhile. MoveTo
 * asks for the plan, the answer sets has_path, and Advance then shifts move_target_next along it.
 * path_target is the destination that was planned for, which FollowDrift compares with move_target
 * to decide on a new plan.
 */
#include "units/character/character_pathfind.h"

#include "core/services/nav_mesh_tool.h"
#include "platform/nav/nav_mesh.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void CharacterPathfind::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("path_threshold", path_threshold);
    fields.Check(path_threshold > 0, "path_threshold", "a distance above 0");
    fields("path_dist_max", path_dist_max);
    fields("force_navmesh", force_navmesh);
}

void CharacterPathfind::OnCreate() {
    move_target = move_target_next = path_target = path_target_calculated = Position();
}

void CharacterPathfind::MoveTo(Vector3 pos) {
    UpdateMoveTo(pos);
    CalculateNavmesh();
}

void CharacterPathfind::UpdateMoveTo(Vector3 pos) {
    move_target = pos;
    has_target = true;
}

void CharacterPathfind::Stop() {
    has_target = has_path = calculating_path = false;
    move_target = move_target_next = Position();
}

void CharacterPathfind::CalculateNavmesh() {
    // While one plan is being worked out no other is asked for. FollowDrift catches a destination
    // changed meanwhile once there is a path: with a path_threshold of 0.5, a shift of 0.4 keeps
    // the plan and 0.6 renews it.
    if (std::exchange(calculating_path, true)) return;
    path_target = path_target_calculated = move_target;
    const auto take = [this](const NavMeshToolPath& answer) {
        calculating_path = false;
        has_path = answer.success;
        nav_paths = answer.path;
        path_target_calculated = answer.GetDestination();
        path_index = 0;
        // Sets move_target_next at once, so that the unit does not steer by the old plan.
        Advance(Position());
    };
    NavMeshTool::CalculatePath(Position(), move_target, NavMesh::kWalkable, path_dist_max, take);
}

void CharacterPathfind::Advance(Vector3 pos) {
    if (!HasPath() || path_index >= nav_paths.size()) return;
    while (path_index + 1 < nav_paths.size() && IsNear(pos, nav_paths[path_index])) ++path_index;
    move_target_next = nav_paths[path_index];
}

void CharacterPathfind::FollowDrift() {
    if (HasPath() && !IsNear(path_target, move_target)) CalculateNavmesh();
}

void CharacterPathfind::StopAtPathsEnd() {
    if (HasPath() && IsNear(Position(), path_target_calculated)) Stop();
}

}  // namespace Marrowvale
