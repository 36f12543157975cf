/*
 * Flies a missile along an arc and settles what it meets. Launching fixes the velocity that brings
 * it down on the point aimed at; each update then moves it one step, looks for a body along that
 * step, and after that for ground and walls. A body ends the flight at once, while ground or wall
 * leaves it sticking for a time. Launch it first, for without a shooter it finds no victim.
 */
#include "army/creature/missile.h"

#include "army/creature/creature.h"
#include "army/creature/crowd.h"
#include "army/creature/mount.h"
#include "army/creature/rider.h"
#include "platform/physics/physics.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "platform/terrain/terrain.h"

namespace Marrowvale {
namespace {

constexpr float kGravity = 14;
constexpr float kShortestFlight = 0.05f;
constexpr float kAboveEveryone = 3.4f;  // over the ground
constexpr float kRiderHeight = 1.1f;    // above the saddle
constexpr float kGraze = 0.12f;         // a near miss still counts

}  // namespace

float Missile::FlightTime(float distance, float speed) {
    return std::max(distance / speed, kShortestFlight);
}

void Missile::Describe(Fields& fields) {
    DamageDealer::Describe(fields);
    fields("linger", linger);
}

void Missile::Launch(Creature& by, Vector3 point, float speed) {
    shooter = &by;
    owner = &by.Object();
    const Vector3 way = point - Position();
    const float time = FlightTime(way.Length(), speed);
    // The upward part cancels the fall over the whole flight. For 28 metres at speed 28 the time
    // is 1 and the lift 7, just what gravity takes back in that second.
    velocity = way / time + Vector3::Up() * (kGravity * time / 2);
    Object().SetRotation(Quaternion::LookRotation(velocity));
}

void Missile::OnUpdate() {
    const float seconds = Time::Delta();
    const Vector3 from = Position();
    const Vector3 fall = Vector3::Down() * (kGravity * seconds);
    // Half of this step's fall is added so that the path stays on the same arc whatever the frame
    // rate.
    Vector3 to = from + (velocity + fall / 2) * seconds;
    velocity += fall;

    const Terrain* terrain = Terrain::Get();
    const float ground = terrain ? terrain->HeightAt(to) : 0;
    if (Creature* victim = to.y < ground + kAboveEveryone ? FindVictim(from, to) : nullptr) {
        // The missile is spent even if a shield caught it, as the result isn't looked at.
        Hit(*victim, victim->Carrier().mount ? against_cavalry : 1);
        SetUpdating(false);
        return Object().Destroy();
    }
    bool stuck = to.y <= ground;
    // Draws the end back to the surface: from height 2 to -1 over ground at 0, it stops two thirds
    // of the way. The ray below then covers only that part.
    if (stuck) to = Lerp(from, to, InverseLerp(from.y, to.y, ground));
    const Ray flight{from, (to - from).Normalized()};
    if (const auto wall = Physics::Raycast(flight, Distance(from, to), LayerMask::Of(Layer::Default))) {
        to = wall->point;
        stuck = true;
    }
    Object().SetPose(to, Quaternion::LookRotation(velocity));
    if (!stuck) return;
    SetUpdating(false);
    Object().Destroy(linger);
}

Creature* Missile::FindVictim(Vector3 from, Vector3 to) const {
    if (!shooter) return nullptr;
    const Vector3 step = to - from;
    const float length = step.Flat().Length();
    Creature* first = nullptr;
    float earliest = kInfinity;
    // A circle around the middle of the step, so a fast missile can't skip a body between two
    // frames.
    for (Creature* body : Crowd::NearNow(Lerp(from, to, 0.5f), length / 2 + kGraze)) {
        const Vector3 feet = body->Position();
        // How far along the step it passes closest to the body, from 0 to 1. A vertical fall has
        // no length on the ground and takes 0.
        const float share = length > 0 ? Clamp01(Dot((feet - from).Flat(), step) / (length * length)) : 0;
        const Vector3 passing = from + step * share - feet;
        if (share >= earliest || passing.Flat().Length() > body->radius + kGraze) continue;
        const Rider* rider = body->mount ? body->mount->GetRider() : nullptr;
        const float saddle = rider ? body->mount->seat.y : body->height;
        // With a saddle at 1.5, passing at 1.2 strikes the mount, at 2 the rider, and at 2.7
        // clears both.
        if (passing.y > saddle + (rider ? kRiderHeight : 0) || !MayHarm(*shooter, *body)) continue;
        earliest = share;
        first = rider && passing.y > saddle ? rider->GetComponent<Creature>() : body;
    }
    return first;
}

}  // namespace Marrowvale
