/*
 * Carries a unit to a point or a target and settles what happens there. MoveTo and MoveToTarget
 * both start through BeginWalk; MoveAndTurn then moves and turns the unit, and CheckArrival ends
 * the walk or hands over to InteractTarget. With a path from CharacterPathfind the unit follows
 * its waypoints, otherwise it goes straight to move_target or, under force_navmesh, stays put.
 * is_waiting holds back both walking and arrival, but not turning.
 */
#include "units/character/character.h"

#include "core/services/physics_tool.h"
#include "units/character/character_pathfind.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

namespace {

constexpr float kBrakingDistance = 1;  // ahead of each waypoint
constexpr float kAgility = 10;         // the share of a change of velocity that is made in a second
// A longer stride is taken in parts, so that the unit walks one and the same line at any pace and frame rate.
constexpr float kLongestStride = 1.0f / 30;
constexpr float kSlowestWalk = 0.1f;
constexpr float kProbeHeight = 1;
// A unit whose slot is built over or under water works from this far off, but no further.
constexpr float kLongestReach = 3;
constexpr float kRangeTolerance = 0.01f;

}  // namespace

void Character::MoveTo(Vector3 pos) {
    BeginWalk(pos, nullptr, false);
}

void Character::MoveToTarget(Interactable* target, bool automatic) {
    if (!target || target->IsInteractFull()) return;
    action_target_pos = target->GetInteractPositionIndex(*this, ground_layer);
    BeginWalk(target->GetInteractPosition(ground_layer, action_target_pos), target, automatic);
}

void Character::BeginWalk(Vector3 pos, Interactable* target, bool automatic) {
    if (is_dead) return;
    is_moving = true;
    move_target = pos;
    move_action_target = target;
    move_action_auto = automatic;
    current_action = nullptr;
    action_target = nullptr;
    RefreshClaim();
    if (pathfind) pathfind->MoveTo(pos);
}

void Character::StopMove() {
    is_moving = false;
    move_action_target = nullptr;
    move_action_auto = false;
    move_target = Position();
    moving = {};
    RefreshClaim();
    if (pathfind) pathfind->Stop();
    StopAnimate();
}

void Character::MoveAndTurn(float seconds) {
    const Vector3 position = is_moving && !is_waiting ? Walk(seconds) : Position();

    Quaternion rotation = Object().Rotation();
    // A finished turn is remembered in faced and faced_rotation, so a unit at rest skips the work
    // until its facing or its rotation changes.
    if (facing != faced || rotation != faced_rotation) {
        const bool has_direction = facing.Length() > kNoDirection;
        const Quaternion wanted = has_direction ? Quaternion::LookRotation(facing) : rotation;
        const float most = pace * rotate_speed * seconds;
        if (Angle(rotation, wanted) > most) {
            rotation = RotateTowards(rotation, wanted, most);
        } else {
            rotation = faced_rotation = wanted;
            faced = facing;
        }
    }
    if (position != Position() || rotation != Object().Rotation()) Object().SetPose(position, rotation);
}

Vector3 Character::Walk(float seconds) {
    Vector3 position = Position();
    CharacterPathfind* path = pathfind;
    if (path) path->FollowDrift();
    const bool on_path = path && path->HasPath();
    if (path && path->force_navmesh && !on_path) return position;

    const float haste = std::max(pace, 1.0f);
    // A step of 0.05 seconds at pace 3 is 4.5 of the longest strides, so it is taken in 5 strides
    // of 0.01 seconds. A pace below 1 counts as 1 here.
    const int strides = std::max(CeilToInt(seconds * haste / kLongestStride), 1);
    const float stride = seconds / static_cast<float>(strides);
    Vector3 wanted;
    for (int taken = 0; taken < strides && !IsAtWalksEnd(position); ++taken) {
        if (on_path) path->Advance(position);
        const Vector3 ahead = ((on_path ? path->GetNextTarget() : move_target) - position).Flat();
        // Full speed until 1 from the waypoint, then less in proportion: at 0.25 a quarter of it.
        wanted = ClampLength(ahead / kBrakingDistance, 1) * (move_speed * pace);
        moving = Lerp(moving, wanted, Clamp01(kAgility * haste * stride));
        // Cut to the distance left, so that no stride overshoots the waypoint.
        position += ClampLength(moving * stride, ahead.Length());
    }
    if (wanted.Length() > kSlowestWalk) facing = wanted.Normalized();

    Vector3 ground;
    return PhysicsTool::FindGroundPosition(position, ground_layer, ground, PhysicsTool::kAnyHeight)
               ? ground
               : position;
}

void Character::CheckArrival() {
    if (!is_moving || is_waiting) return;

    // Reach comes first: a fighter who got to its slot in one frame must still strike.
    if (IsAttackTargetInRange()) {
        InteractTarget(move_action_target, move_action_auto);
    } else if (HasReachedTarget()) {
        if (!move_action_target) {
            StopMove();
        } else if (IsTargetUnreachable() && Distance(Position(), move_target) > kLongestReach) {
            // The path ends too far from the target and the unit stands more than 3 from its slot,
            // so the action is given up along with the walk.
            Stop();
        } else if (colonist) {
            InteractTarget(move_action_target, move_action_auto);
        } else {
            StopMove();
        }
    } else if (IsFronted() || (pathfind && pathfind->force_navmesh && pathfind->HasFailed())) {
        // Stop, unlike StopMove, also clears next_action, which could otherwise be started at a
        // later target.
        Stop();
    } else if (pathfind) {
        // When the path ends short of move_target and force_navmesh is off, Walk goes straight on
        // from there.
        pathfind->StopAtPathsEnd();
    }
}

bool Character::IsAtWalksEnd(Vector3 pos) const {
    const Vector3 end = GetMoveTargetPos();
    return pathfind ? pathfind->IsNear(pos, end) : (end - pos).Flat().Length() < ground_detect_dist;
}

// Under force_navmesh the walk ends where the path does, which may be short of move_target.
Vector3 Character::GetMoveTargetPos() const {
    const bool on_path = pathfind && pathfind->force_navmesh && pathfind->HasPath();
    return on_path ? pathfind->GetFinalDestination() : move_target;
}

bool Character::IsTargetUnreachable() const {
    const Interactable* target = GetTarget();
    // A target with a use_range of 1.5 counts as unreachable when the path ends more than 1.51
    // from the place asked for.
    return pathfind && pathfind->IsTargetUnreachable(target ? target->use_range + kRangeTolerance : 1);
}

bool Character::IsReallyMoving() const {
    return is_moving && !is_waiting && moving.LengthSquared() > kSlowestWalk * kSlowestWalk;
}

bool Character::IsGrounded() const {
    // The ray starts 1 above the unit's position, so it needs that much more length to reach
    // ground_detect_dist below it.
    return PhysicsTool::DetectGround(Object(), Position() + Vector3::Up() * kProbeHeight,
                                     kProbeHeight + ground_detect_dist, ground_layer);
}

bool Character::IsFronted() const {
    RayHit hit;
    return PhysicsTool::RaycastCollisionLayer(Position() + Vector3::Up() * kProbeHeight,
                                              facing.Normalized() * front_detect_dist, ground_layer, hit);
}

}  // namespace Marrowvale
