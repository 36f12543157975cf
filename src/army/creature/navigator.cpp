#include "army/creature/navigator.h"

#include "army/command/soldier_agent.h"
#include "army/creature/brain.h"
#include "army/creature/crowd.h"
#include "army/creature/mount.h"
#include "army/creature/rider.h"
#include "platform/math/random.h"
#include "platform/nav/nav_mesh.h"
#include "platform/scene/scene.h"

namespace Marrowvale {
namespace {

constexpr float kStepInterval = 0.2f;
constexpr float kThere = 0.25f;    // from the destination; a mount has its radius on top
constexpr float kJostled = 0.35f;  // how far it lets itself be pushed from where it settled
constexpr float kProgress = 0.3f;
constexpr float kPatience = 0.8f;          // seconds without progress at the destination's door,
constexpr float kPatiencePerMetre = 0.3f;  // and this much more for each metre from it
constexpr float kRetry = 3;                // seconds after giving up
constexpr float kFarBehind = 10;           // from where it hurries
constexpr float kPlanLasts = 1;            // seconds
constexpr float kPlanDrift = 3;            // how far a goal may move before the way is planned again
constexpr float kBerth = 0.9f;
constexpr float kCornerReached = 0.3f;
constexpr float kNoBraking = -10;   // as a margin: run on through the point
constexpr float kShoulder = 0.15f;  // the gap at which a body counts as against another

/// What steers the body that stands on the ground: a rider's will, not his horse's.
const Navigator* SteeringOf(const Creature& body) {
    const Rider* rider = body.mount ? body.mount->GetRider() : nullptr;
    const Creature* man = rider ? rider->GetComponent<Creature>() : &body;
    const Brain* brain = man && man->agent ? man->agent->brain.Get() : nullptr;
    return brain ? brain->navigator : nullptr;
}

}  // namespace

void Navigator::SetDestination(Vector3 position, bool move) {
    const bool same = destination && DistanceSquared(destination->Flat(), position.Flat()) < kThere * kThere;
    if (same && move) return;
    destination = position;
    arrived = !move;
    settled_distance = best_distance = kInfinity;
    next_step = 0;
}

void Navigator::SetTarget(SceneObject* value, bool move) {
    follows_target = move;
    if (target == value) return;
    const SoldierAgent* agent = creature ? creature->agent : nullptr;
    if (agent && target_creature && agent->IsSoldierEnemy(target_creature->agent)) {
        last_enemy_target = target_creature;
    }
    target = value;
    target_creature = value ? value->GetComponent<Creature>() : nullptr;
}

void Navigator::ClearTarget() {
    target = nullptr;
    target_creature = nullptr;
    follows_target = false;
}

void Navigator::Stop() {
    destination.reset();
    follows_target = manoeuvring = false;
    arrived = true;
    if (creature) creature->Stop();
}

void Navigator::Approach(Vector3 point, Gait gait, float within) {
    manoeuvring = true;
    Steer({point, gait, within});
}

void Navigator::Stand() {
    manoeuvring = true;
    creature->Stop();
}

void Navigator::Resume() {
    if (!std::exchange(manoeuvring, false)) return;
    creature->Stop();
    arrived = !destination;
    best_distance = kInfinity;
    next_step = 0;
}

void Navigator::OnCreate() {
    creature = GetComponent<Creature>();
}

void Navigator::OnUpdate() {
    if (manoeuvring || Scene::Now() < next_step) return;
    next_step = Scene::Now() + kStepInterval * Random::Shared().Range(0.75f, 1.25f);
    if (creature->IsDead()) return SetUpdating(false);
    if (follows_target && target && !(creature->agent && creature->agent->IsInFormation())) {
        SetDestination(target_creature ? target_creature->Feet() : target->Position());
        next_step = Scene::Now() + kStepInterval;
        return Travel(follow_distance);
    }
    if (destination) Travel(0);
}

void Navigator::Travel(float within) {
    const float distance = (*destination - creature->Feet()).Flat().Length();
    const float there = within + kThere + (creature->Carrier().sidesteps ? 0 : creature->Carrier().radius);
    const bool tries_again =
        arrived && settled_distance > there && Scene::Now() > progress_time + kRetry && IsVacant();
    if (arrived && distance <= settled_distance + kJostled && !tries_again) return;
    if (std::exchange(arrived, false)) best_distance = kInfinity;
    if (distance > there && !IsHeldUp(distance) && !IsCrowdedOut(distance)) {
        creature->Face({});
        return Steer({*destination, distance > kFarBehind && hurries ? Gait::Sprint : Gait::Run, within});
    }
    creature->Stop();
    arrived = true;
    settled_distance = distance;
    progress_time = Scene::Now();
    onArrived.Emit(*destination);
}

bool Navigator::IsHeldUp(float distance) {
    // The way round an obstacle may well lead away from the destination.
    if (distance < best_distance - kProgress || !corners.empty()) {
        best_distance = distance;
        progress_time = Scene::Now();
    }
    return Scene::Now() - progress_time > kPatience + kPatiencePerMetre * distance;
}

// Men sent to one point stand round it in a throng: one who comes up against another who stands there
// already, nearer to it, is as near as he will get. Were he to shoulder his way on, he would set the rest
// going again.
bool Navigator::IsCrowdedOut(float distance) const {
    const Creature& body = creature->Carrier();
    for (const Creature* other : Crowd::Near(body.Feet(), body.radius + kShoulder)) {
        const Navigator* theirs = other == &body ? nullptr : SteeringOf(*other);
        if (!theirs || !theirs->arrived || !theirs->destination || theirs->manoeuvring) continue;
        const Vector3 their_goal = theirs->destination->Flat();
        if (DistanceSquared(their_goal, destination->Flat()) > kThere * kThere) continue;
        if ((their_goal - other->Feet()).Flat().Length() < distance) return true;
    }
    return false;
}

bool Navigator::IsVacant() const {
    NavMesh* mesh = NavMesh::Get();
    const Creature& body = creature->Carrier();
    // One who was held up a little short of it is found there himself, and must not take that for another.
    const auto others = std::ranges::count_if(Crowd::Near(*destination, body.radius / 2),
                                              [&](const Creature* near) { return near != &body; });
    return others == 0 && (!mesh || mesh->IsStraightWalk(creature->Feet(), *destination));
}

void Navigator::Steer(const Leg& leg) {
    if (creature->IsInTheOpen(leg.point)) {
        corners.clear();
    } else if (Scene::Now() >= next_plan || Distance(planned_for, leg.point) > kPlanDrift) {
        Plan(leg.point);
    }
    const Vector3 feet = creature->Feet();
    const float passing = creature->Velocity().Length() * kStepInterval / 2;  // or it would turn back for it
    while (!corners.empty()) {
        const Vector3 after = corners.size() > 1 ? corners[corners.size() - 2] : planned_end;
        const bool reached = (corners.back() - feet).Flat().Length() < kCornerReached + passing;
        if (!reached && !NavMesh::Get()->IsStraightWalk(feet, after)) break;
        corners.pop_back();
    }
    if (!corners.empty()) return creature->MoveTo(corners.back(), leg.gait, kNoBraking);
    creature->MoveTo(leg.point, leg.gait, leg.within);
}

void Navigator::Plan(Vector3 point) {
    planned_for = point;
    next_plan = Scene::Now() + kPlanLasts * Random::Shared().Range(0.75f, 1.25f);
    corners.clear();
    NavMesh* mesh = NavMesh::Get();
    if (!mesh || mesh->IsStraightWalk(creature->Feet(), point)) return;
    const NavPath path = mesh->FindPath(creature->Feet(), mesh->Slide(point, point));
    if (path.corners.size() <= 2) return;
    // Corners lie on the very edge of what they lead round; a wider berth brings the next into sight sooner.
    for (std::size_t i = path.corners.size() - 2; i > 0; --i) {
        const Vector3 corner = path.corners[i];
        const Vector3 outward =
            (corner - path.corners[i - 1]).Normalized() + (corner - path.corners[i + 1]).Normalized();
        corners.push_back(mesh->Slide(corner, corner + outward.Flat().Normalized() * kBerth));
    }
    planned_end = path.corners.back();
}

}  // namespace Marrowvale
