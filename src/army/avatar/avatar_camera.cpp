/*
 * Holds a camera behind an avatar and, some time after its death, moves to the thick of the
 * battle. Each late update eases framing towards WantedFraming, damps focus towards Subject, and
 * lets Place turn both into a pose clear of walls and ground. The time since death picks the
 * phase; Turn changes only the angles, which show at the next Place.
 */
#include "army/avatar/avatar_camera.h"

#include "army/command/soldier_agent.h"
#include "army/creature/creature.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/resource/fields.h"
#include "platform/scene/registered.h"
#include "platform/scene/time.h"
#include "platform/terrain/terrain.h"

namespace Marrowvale {
namespace {

constexpr float kRestingPitch = 11;
// Pitch grows downwards, so the highest look is the smaller number and the lower bound of the
// clamp.
constexpr float kHighestLook = -30;
constexpr float kLowestLook = 65;
constexpr float kSpectatorPitch = 24;
constexpr float kMourning = 2.5f;    // seconds that it stays with the fallen avatar
constexpr float kFollowLag = 0.07f;  // seconds
constexpr float kSpectatorLag = 1.2f;
constexpr float kReframeRate = 6;     // per second
constexpr float kWidthPerSpeed = 1;   // degrees of view for each m/s above a run
constexpr float kLensRadius = 0.35f;  // kept clear of walls
constexpr float kShortestBoom = 1;
constexpr float kGroundClearance = 0.5f;

/// The share of the way that an eased value covers in that time.
float Ease(float seconds) {
    // Independent of the frame rate: a step of 1/60 s covers about 9.5%, and two of them cover
    // 18.1%, just as one step of 1/30 s does.
    return 1 - std::exp(-kReframeRate * seconds);
}

/// The soldier who stands nearest to the middle of them all: one of `side`, while it has any.
SoldierAgent* ThickOfBattle(const Team& side) {
    const auto& living = SoldierAgent::SoldierAgents;
    Vector3 middle;
    for (const SoldierAgent* soldier : living)
        middle += soldier->Position() / static_cast<float>(living.size());
    // The middle is taken over both sides, but the choice falls on the given side while it has
    // soldiers.
    return FindNearest(side.Soldiers.empty() ? living : side.Soldiers, middle, kInfinity);
}

}  // namespace

void AvatarCamera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("avatar", avatar);
}

void AvatarCamera::Turn(Vector2 by) {
    yaw = Wrap(yaw + by.x, 360);
    pitch = Clamp(pitch - by.y, kHighestLook, kLowestLook);
}

void AvatarCamera::Recenter() {
    yaw = avatar->Carrier().Object().Rotation().EulerAngles().y;
    pitch = kRestingPitch;
    framing = WantedFraming();
    // Place(0) eases nothing, so the boom needs its full length beforehand; a wall can still
    // shorten it there.
    boom = framing.distance;
    focus = avatar->Feet();
    focus_velocity = {};
    Place(0);
}

Ray AvatarCamera::Sight() const {
    const Vector3 forward = Quaternion::Euler({pitch, yaw, 0}) * Vector3::Forward();
    // Starts a boom's length ahead of the eye, so what stands between the camera and the avatar is
    // passed over.
    return {Position() + forward * boom, forward};
}

void AvatarCamera::OnCreate() {
    lens = GetComponent<Camera>();
}

void AvatarCamera::OnLateUpdate() {
    const float seconds = Time::Delta();
    // With no time passed, as in a pause, the view stays as it is.
    if (seconds <= 0) return;
    dead_time = avatar->IsDead() ? dead_time + seconds : 0;
    if (avatar->IsDead() && !IsSpectating()) pitch = Lerp(pitch, kSpectatorPitch, Ease(seconds));

    const Framing wanted = WantedFraming();
    const float share = Ease(seconds);
    framing = {Lerp(framing.height, wanted.height, share), Lerp(framing.shoulder, wanted.shoulder, share),
               Lerp(framing.distance, wanted.distance, share),
               Lerp(framing.field_of_view, wanted.field_of_view, share)};
    focus =
        SmoothDamp(focus, Subject(), focus_velocity, IsSpectating() ? kSpectatorLag : kFollowLag, seconds);
    Place(seconds);
}

bool AvatarCamera::IsSpectating() const {
    return dead_time > kMourning;
}

AvatarCamera::Framing AvatarCamera::WantedFraming() const {
    // The values are height, shoulder, distance and field of view.
    constexpr Framing kOnFoot{2.3f, 0.45f, 7, 54};
    constexpr Framing kAiming{1.7f, 0.9f, 3.8f, 42};
    constexpr Framing kFallen{0.8f, 0, 7, 52};
    constexpr Framing kSpectating{2, 0, 17, 48};
    constexpr float kSaddleHeight = 0.95f;
    constexpr float kSaddleDistance = 1.3f;  // times that on foot

    if (avatar->IsDead()) return IsSpectating() ? kSpectating : kFallen;
    Framing wanted = aiming ? kAiming : kOnFoot;
    if (avatar->IsRiding()) {
        wanted.height += kSaddleHeight;
        wanted.distance *= kSaddleDistance;
    }
    // At 3 m/s above run_speed the 54 degrees on foot widen to 57; slower movement changes
    // nothing.
    wanted.field_of_view += kWidthPerSpeed * std::max(avatar->Velocity().Length() - avatar->run_speed, 0.0f);
    return wanted;
}

Vector3 AvatarCamera::Subject() {
    if (!IsSpectating()) return avatar->Feet();
    // The same soldier is kept while alive, so the view does not hop about as the middle shifts.
    if (!watched || !watched->IsAlive()) watched = ThickOfBattle(*avatar->agent->GetTeam());
    // With nobody to watch, the focus becomes its own target and comes to rest.
    return watched ? watched->animal->Feet() : focus;
}

void AvatarCamera::Place(float seconds) {
    const Quaternion look = Quaternion::Euler({pitch, yaw, 0});
    const Vector3 back = look * -Vector3::Forward();
    const Vector3 pivot = focus + Heading() * Vector3{framing.shoulder, framing.height, 0};

    // A wall pushes it in at once; it backs out again gently.
    const auto wall =
        Physics::SphereCast({pivot, back}, kLensRadius, framing.distance, LayerMask::Of(Layer::Default));
    const float room = wall ? std::max(wall->distance, kShortestBoom) : framing.distance;
    // With a boom of 7 and room for 3, the min gives 3 at once. When the room is 7 again, the
    // first 1/60 s brings it to about 3.4.
    boom = std::min(room, Lerp(boom, room, Ease(seconds)));

    Vector3 eye = pivot + back * boom;
    // Comes after the boom, since pulling back along a rising slope can put the eye below the
    // land.
    if (const Terrain* land = Terrain::Get()) eye.y = std::max(eye.y, land->HeightAt(eye) + kGroundClearance);
    Object().SetPose(eye, look);
    if (lens) lens->field_of_view = framing.field_of_view;
}

}  // namespace Marrowvale
