/*
 * Turns orders into motion. Move, MoveTo and Face merely store what is wanted on the carrier, and
 * Walk carries it out once a frame: it takes the wish, bends it by the crowd's pressure, changes
 * velocity and heading within their limits, and then fits the step to the navigation mesh and the
 * ground. The crowd reads the same wish through WishedVelocity when it works out who is in whose
 * way, so that method must change nothing. A goal outranks a course until Move or Kill clears it.
 */
#include "army/creature/creature.h"
#include "army/creature/crowd.h"
#include "platform/anim/animator.h"
#include "platform/nav/nav_mesh.h"
#include "platform/scene/scene.h"
#include "platform/terrain/terrain.h"

namespace Marrowvale {
namespace {

constexpr float kGravity = 16;
constexpr float kGoalTolerance = 0.05f;
constexpr float kBraking = 0.6f;         // the share of its acceleration that it counts on to stop
constexpr float kYieldRate = 26;         // how fast an overlap is undone, per second
constexpr float kMostYield = 0.7f;       // of it in one frame; more would set a throng trembling
constexpr float kTurningSpeed = 0.5f;    // below this it does not turn toward where it drifts
constexpr float kTightTurnPace = 0.45f;  // a beast's share of its speed with its goal abreast
constexpr float kLookAround = 9;         // the most open ground that it takes note of
constexpr float kBesideWall = 0.5f;
constexpr float kOpenGroundLasts = 2;  // seconds; something may be built there
constexpr float kWallLasts = 0.3f;

Vector3 OnGround(Vector3 position) {
    const Terrain* terrain = Terrain::Get();
    // Without a terrain the ground is the plane at height zero.
    return terrain ? terrain->OnGround(position) : position.Flat();
}

/// The yaw that looks along `heading`, a level unit vector.
Quaternion Heading(Vector3 heading) {
    // Adding 1 to z halves the angle without trigonometry: a heading along x gives (1, 1),
    // normalized to 0.707 each, a yaw of 90 degrees. Straight back gives zero length, hence the
    // half turn written out below.
    const Vector2 half = Vector2{heading.x, heading.z + 1}.Normalized();
    return half == Vector2{} ? Quaternion{0, 1, 0, 0} : Quaternion{0, half.x, 0, half.y};
}

}  // namespace

void Creature::Move(Vector3 direction, Gait gait) {
    Creature& body = Carrier();
    // The speed is fixed when the order is given, so a later change of speed_factor tells from the
    // next order on. Half a direction at a run of 3.8 gives 1.9.
    body.course = ClampLength(direction.Flat(), 1) * SpeedOf(gait);
    body.goal.reset();
}

void Creature::MoveTo(Vector3 point, Gait gait, float within) {
    Creature& body = Carrier();
    body.goal = point;
    body.goal_speed = SpeedOf(gait);
    body.goal_margin = within;
}

void Creature::Stop() {
    Move({});
}

void Creature::Face(Vector3 direction) {
    Carrier().facing = direction.Flat().Normalized();
}

void Creature::Jump(float effort) {
    Creature& body = Carrier();
    // Climb covers the time between this call and the first Land, when altitude is still 0.
    if (body.dead || body.IsAirborne() || body.climb > 0) return;
    body.climb = body.jump_speed * effort;
    if (body.animator) body.animator->SetTrigger("jump");
}

void Creature::Stagger(float seconds) {
    Creature& body = Carrier();
    // A short stagger does not cut a longer one off. Orders are kept and take effect again
    // afterwards.
    body.stagger = std::max(body.stagger, seconds);
    body.velocity = {};
}

void Creature::Shove(Vector3 impulse) {
    Creature& body = Carrier();
    body.velocity += impulse.Flat() / body.mass;
}

void Creature::Teleport(Vector3 position, Vector3 forward) {
    Creature& body = Carrier();
    // Sliding from a point to itself brings it onto the mesh without a journey.
    if (NavMesh* mesh = NavMesh::Get()) position = mesh->Slide(position, position);
    body.Object().SetPose(OnGround(position), Quaternion::LookRotation(forward.Flat()));
    body.velocity = {};
    body.altitude = body.climb = 0;
}

bool Creature::IsInTheOpen(Vector3 point) const {
    const Creature& body = Carrier();
    const float limit = body.open_radius * body.open_radius;
    // A disc has no dents, so if both ends lie within it the straight line between them does too.
    return DistanceSquared(point.Flat(), body.open_center) < limit &&
           DistanceSquared(body.Position().Flat(), body.open_center) < limit;
}

Vector3 Creature::WishedVelocity() const {
    if (dead || stagger > 0) return {};
    if (!goal) return course;
    const Vector3 way = (*goal - Position()).Flat();
    const float distance = way.Length();
    const float left = distance - goal_margin;
    // Right upon the point there is no way to go, even for one who was to run on through it.
    if (left < kGoalTolerance || distance < kGoalTolerance) return {};
    // The root is the highest speed from which it can still stop in the distance left. With an
    // acceleration of 16 a runner at 3.8 starts to slow about 0.75 m before his mark, and at 0.5 m
    // is down to 3.1.
    return way * (std::min(goal_speed, std::sqrt(2 * kBraking * acceleration * left)) / distance);
}

void Creature::Walk(float seconds) {
    // May run far below zero; just its sign is read, and Stagger takes the larger value.
    stagger -= seconds;
    Vector3 wish = WishedVelocity();
    const Crowd::Pressure pressure = Crowd::PressureOn(*this);
    const bool steered = wish != Vector3{};
    // The player finds his own way round people.
    const bool players = is_player || ridden_by_player;
    // Capped at the length of the wish, so that giving way never makes anyone faster.
    if (steered && !players) wish = ClampLength(wish + pressure.swerve, wish.Length());

    const Vector3 was_heading = Object().Forward().Flat().Normalized();
    Vector3 heading = was_heading;
    if (dead) {
        velocity = MoveTowards(velocity, {}, acceleration * seconds);
    } else if (sidesteps) {
        velocity = MoveTowards(velocity, wish, acceleration * seconds);
        // A body that is merely shoved or drifting keeps its heading, for it must be both steered
        // and moving.
        const bool under_way = steered && velocity.LengthSquared() > kTurningSpeed * kTurningSpeed;
        heading = Turn(heading, facing != Vector3{} ? facing : under_way ? velocity : Vector3{}, seconds);
    } else {
        if (stagger <= 0) heading = Turn(heading, steered ? wish : facing, seconds);
        // Full speed is for a goal dead ahead; abreast or behind it drops to 0.45, so the turn is
        // tight. A wish of 5.6 abreast gives 2.52.
        const float alignment = Dot(heading, wish.Normalized());
        const float pace = wish.Length() * Lerp(kTightTurnPace, 1, Clamp01(alignment));
        // Speed along the old heading is carried over to the new one, so a beast does not skid,
        // and any sideways part of a shove is lost.
        velocity = heading * MoveTowards(Dot(velocity, was_heading), pace, acceleration * seconds);
    }

    const Vector3 from = Position();
    // The share of the overlap undone grows with the frame: 0.43 at 60 frames a second, and the
    // cap of 0.7 from about 27 ms on.
    const Vector3 step = velocity * seconds + pressure.push * std::min(kYieldRate * seconds, kMostYield);
    // Land is needed even without a step, since a jump on the spot must rise and fall.
    const Vector3 to = Land(step == Vector3{} ? from : KeepOnMesh(from, from + step), seconds);
    if (heading != was_heading) {
        Object().SetPose(to, Heading(heading));
    } else if (to != from) {
        Object().SetPosition(to);
    }
}

Vector3 Creature::Turn(Vector3 heading, Vector3 toward, float seconds) const {
    constexpr float kAligned = 0.9999f;
    toward = toward.Normalized();
    const float alignment = Dot(heading, toward);
    if (toward == Vector3{} || alignment > kAligned) return heading;
    // Beyond half a turn the cosine would rise again and spoil the test below. At 540 degrees a
    // second, a frame of 1/60 s allows 9 degrees.
    const float angle = std::min(Radians(turn_speed) * seconds, kPi);
    if (alignment > std::cos(angle)) return toward;
    const Vector3 right = {heading.z, 0, -heading.x};
    // The sign picks the shorter way round. With the target straight behind, copysign still yields
    // a side, so the turn does not stick.
    return heading * std::cos(angle) + right * std::copysign(std::sin(angle), Dot(right, toward));
}

Vector3 Creature::KeepOnMesh(Vector3 from, Vector3 to) {
    NavMesh* mesh = NavMesh::Get();
    const bool fresh = Scene::Now() < open_until;
    if (!mesh || (fresh && IsInTheOpen(to))) return to;
    // Beside a wall the small disc is kept for its 0.3 s even when left, and steps slide along the
    // mesh meanwhile; measuring anew each frame would gain little. In the open, leaving the disc
    // calls for a new one at once. With a clearance of 9 m, a run at 3.8 covers 7.6 m in 2 s, so
    // one measurement serves the whole time.
    if (!fresh || open_radius > kBesideWall) {
        open_center = from.Flat();
        open_radius = mesh->Clearance(from, kLookAround);
        open_until = Scene::Now() + (open_radius > kBesideWall ? kOpenGroundLasts : kWallLasts);
        if (IsInTheOpen(to)) return to;
    }
    return mesh->Slide(from, to);
}

Vector3 Creature::Land(Vector3 place, float seconds) {
    if (altitude > 0 || climb > 0) {
        // Half of gravity's gain goes into this step, so the height of a jump does not hang on the
        // frame rate: a climb of 5 peaks near 0.78 m.
        altitude = std::max(altitude + (climb - kGravity * seconds / 2) * seconds, 0.0f);
        // Touching down clears the climb, which allows the next jump.
        climb = altitude > 0 ? climb - kGravity * seconds : 0;
    }
    // Altitude is counted from the ground below at the moment, so a leap follows the slope under
    // it.
    return OnGround(place) + Vector3::Up() * altitude;
}

}  // namespace Marrowvale
