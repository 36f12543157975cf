/*
 * Carries a building from ghost to placed object. StartBuild switches the working components off;
 * each update then follows the pointer, settles the pose and colours the model by the verdict of
 * CheckIfCanBuild. A release on a valid spot leads to FinishBuild, which wakes the components, and
 * a right click to CancelBuild, which destroys the object. The flags build_mode and killed guard
 * these steps, so that late input on a placed or cancelled building does nothing.
 */
#include "world/construction/buildable.h"

#include "core/data/group_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "core/services/material_tool.h"
#include "core/services/physics_tool.h"
#include "core/services/the_audio.h"
#include "core/services/the_camera.h"
#include "core/services/the_controls.h"
#include "platform/audio/audio_clip.h"
#include "platform/nav/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/render/ground_marks.h"
#include "platform/render/light.h"
#include "platform/render/model_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/terrain/terrain.h"
#include "units/combat/destructible.h"
#include "world/construction/construction.h"
#include "world/nature/ground_cover.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

constexpr float kTurnSpeed = 100;  // degrees a second
constexpr float kSnapRange = 5;
constexpr float kSmallestGrid = 0.1f;
constexpr float kQuarterTurn = 90;
constexpr float kSmallestSphere = 0.01f;
constexpr float kSolidAlpha = 0.99f;
constexpr std::size_t kProbes = 5;

constexpr Color kValidTint{1, 1, 1, 0.5f};
constexpr Color kRefusedTint{0.9f, 0, 0, 0.5f};
constexpr Color kValidMark = Color::Hex(0xD8FFB8);
constexpr Color kRefusedMark = Color::Hex(0xE8382A);
constexpr float kMarkFill = 0.22f;

/// Halves go to the even multiple.
float RoundTo(float value, float step) {
    // With a step of 2, 5 goes to 4 while 7 goes to 8, since 2.5 and 3.5 are rounded to 2 and 4.
    return step * std::nearbyint(value / step);
}

// Takes just the components that are enabled at this moment, so that waking the building later
// does not switch on those that were off before. Children on inactive objects are included.
template <class... Kinds>
void CollectEnabled(const SceneObject& root, std::vector<Ref<Component>>& found) {
    const auto add = [&found](const auto& components) {
        for (Component* component : components) {
            if (component->IsEnabled()) found.emplace_back(component);
        }
    };
    (add(root.GetComponentsInChildren<Kinds>(Inactive::Include)), ...);
}

}  // namespace

bool Buildable::IsBuildingLand(Vector3 pos) {
    const Terrain* terrain = Terrain::Get();
    // Without a terrain every position is land. With one, a depth of exactly 0 still counts as
    // dry.
    return !terrain || (terrain->PlayArea().Contains({pos.x, pos.z}) && terrain->WaterDepthAt(pos) <= 0);
}

void Buildable::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("type", type);
    fields("grid_size", grid_size);
    fields("snap_group", snap_group);
    fields("floor_layer", floor_layer);
    fields("obstacle_layer", obstacle_layer);
    fields("build_obstacle_radius", build_obstacle_radius);
    fields("build_ground_dist", build_ground_dist);
    fields("build_obstacle_trigger", build_obstacle_trigger);
    fields("build_audio", build_audio);
    fields("build_fx", build_fx);
    fields("footprint", footprint);
    fields.Operation("RotateManually", this, &Buildable::RotateManually);
}

void Buildable::OnCreate() {
    selectable = GetComponent<Selectable>();
    destruct = GetComponent<Destructible>();
    uid = GetComponent<UniqueID>();
    // Each renderer is noted with its original material, from which SetModelColor starts every
    // tint.
    for (ModelRenderer* renderer : Object().GetComponentsInChildren<ModelRenderer>())
        renders.push_back({renderer, renderer->material});
    // Gathered before a ghost switches its colliders off; afterwards the test for enabled ones
    // would leave the list empty. Triggers are left out because they take up no room.
    for (Collider* collider : Object().GetComponentsInChildren<Collider>()) {
        if (collider->IsEnabled() && !collider->trigger) colliders.emplace_back(collider);
    }
    SetUpdating(false);
}

void Buildable::OnDestroy() {
    if (!killed || !uid) return;
    // A cancelled ghost leaves nothing in the save.
    SaveData& save = *SaveData::Get();
    save.RemoveBuilding(uid->uid);
    save.RemoveZone(uid->uid);
    save.inventories.Remove(uid->uid);
    save.barrack_inventories.Remove(uid->uid);
    uid->RemoveAllSubUIDs();
}

void Buildable::StartBuild() {
    if (killed) return;
    SetGhost(true);
    if (TheControls* controls = TheControls::Get()) controls->SetBuildMode(this);
    // On a mobile device the ghost stays hidden until the pointer is held, which OnUpdate checks.
    SetBuildVisible(!TheGame::IsMobile());
}

void Buildable::FinishBuild() {
    if (killed) return;
    Object().SetActive(true);
    SetGhost(false);
    SetBuildVisible(true);
    // White at full alpha brings back the original look: the material is copied afresh, stays out
    // of fade mode and has its colour multiplied by 1.
    SetModelColor(Color::White(), false);
    if (TheControls* controls = TheControls::Get()) controls->SetSelectMode();
    if (build_fx) Scene::Instantiate(*build_fx, Position());
    TheAudio::SFX3D("build", build_audio, Position());
    // Comes last, so that listeners meet a building that is awake, visible and out of build mode.
    onBuild.Emit();
}

void Buildable::CancelBuild() {
    // build_mode is tested first, so a call on a placed building does not mark it as killed. The
    // exchange lets a second cancel pass without effect.
    if (!build_mode || std::exchange(killed, true)) return;
    if (TheControls* controls = TheControls::Get()) controls->SetSelectMode();
    Selectable::SetOutlineAll(false);
    Object().Destroy();
}

void Buildable::RotateManually(float angle_y) {
    if (build_mode) manual_rotate += angle_y;
}

void Buildable::SetGhost(bool ghost) {
    // Repeating the same state must do nothing: a second switch to ghost would clear the list and
    // collect again when all is already disabled, and nothing would wake up at the end.
    if (std::exchange(build_mode, ghost) == ghost) return;
    if (ghost) {
        dormant.clear();
        CollectEnabled<Selectable, Destructible, Collider, NavObstacle, BareGround, Light, ParticleEmitter>(
            Object(), dormant);
    } else {
        Listen(false);
    }
    for (Component* component : dormant) {
        // A component may have been destroyed since it was collected, which leaves its reference
        // empty.
        if (component) component->SetEnabled(!ghost);
    }
    if (footprint) footprint->Object().SetActive(ghost);
    SetUpdating(ghost);
}

void Buildable::Listen(bool on) {
    TheControls* controls = TheControls::Get();
    // The controls are tested before the flag changes, so a call without them does not pass for a
    // connection. The exchange keeps the per-frame call from connecting twice.
    if (!controls || std::exchange(listening, on) == on) return;
    if (on) {
        controls->onRelease.Connect(this, &Buildable::OnRelease);
        controls->onRClick.Connect(this, &Buildable::CancelBuild);
    } else {
        controls->onRelease.Disconnect(this);
        controls->onRClick.Disconnect(this);
    }
}

void Buildable::OnUpdate() {
    const TheControls* controls = TheControls::Get();
    if (killed || !controls) return;
    // Only now, so that the release that pressed the menu's button does not place it as well.
    Listen(true);

    manual_rotate += controls->GetRotateBuild() * kTurnSpeed * Time::Delta();
    // The ghost must move before the verdict, since the checks probe around its current position.
    FollowPointer();
    if (TheGame::IsMobile()) SetBuildVisible(controls->IsMouseHold());
    ShowVerdict(CheckIfCanBuild());
}

void Buildable::FollowPointer() {
    const Quaternion view = TheCamera::Get() ? TheCamera::Get()->GetFacingRotation() : Quaternion{};
    // A pinned position takes precedence over the pointer. The controls are asked in either case,
    // so they must exist, which OnUpdate has made sure of.
    Object().SetPose(pinned.value_or(TheControls::Get()->GetMouseWorldPos()),
                     Quaternion::Yaw(manual_rotate) * view);
    FindAutoPosition();
}

void Buildable::OnRelease() {
    // Checked anew instead of relying on the last frame's colour.
    if (build_mode && CheckIfCanBuild()) FinishBuild();
}

void Buildable::FindAutoPosition() {
    Vector3 pos = Position();
    Quaternion rot = Object().Rotation();
    // The grid wins over snapping when both apply. The height is settled last, because the ground
    // has to be probed at the final x and z.
    if (IsGrid()) {
        pos = FindGridPosition(pos);
        rot = FindGridRotation(rot);
    } else if (IsSnap()) {
        pos = FindSnapPosition(pos);
        // Searched from the snapped position, which lies at distance 0 from the target, so that
        // the rotation comes from the neighbour that gave the position.
        rot = FindSnapRotation(pos, rot);
    }
    Object().SetPose(FindBuildPosition(floor_layer, pos), rot);
}

Vector3 Buildable::FindGridPosition(Vector3 pos) const {
    // A tiny grid means no grid, and leaving here also avoids a division by zero.
    if (grid_size < kSmallestGrid) return pos;
    return {RoundTo(pos.x, grid_size), pos.y, RoundTo(pos.z, grid_size)};
}

Quaternion Buildable::FindGridRotation(Quaternion rot) {
    Vector3 angles = rot.EulerAngles();
    // The way through a quaternion blurs the last digits, which would decide an exact half by chance.
    constexpr float kPrecision = 1.0f / 1024;
    // A yaw of 45.0003 first becomes 45 and then 0, the even multiple; 135 becomes 180.
    angles.y = RoundTo(RoundTo(angles.y, kPrecision), kQuarterTurn);
    return Quaternion::Euler(angles);
}

Selectable* Buildable::FindSnapTarget(Vector3 pos) const {
    return Selectable::GetNearest(snap_group, pos, kSnapRange);
}

Vector3 Buildable::FindSnapPosition(Vector3 pos) const {
    const Selectable* target = FindSnapTarget(pos);
    return target ? target->Position() : pos;
}

Quaternion Buildable::FindSnapRotation(Vector3 pos, Quaternion rot) const {
    const Selectable* target = FindSnapTarget(pos);
    return target ? target->Object().Rotation() : rot;
}

Vector3 Buildable::FindBuildPosition(LayerMask mask, Vector3 pos) const {
    const Vector3 start = pos + Vector3::Up() * build_obstacle_radius;
    const Vector3 down = Vector3::Up() * -(build_obstacle_radius + build_ground_dist);
    // Starting at the radius means that the result is never below pos. With a radius of 2 and pos
    // at height 0, the rays start at 2: a hit after 1.5 lifts the building to 0.5, while a hit
    // after 2.3 leaves it at 0. The highest ground under the five probes decides.
    float drop = build_obstacle_radius;
    for (const Vector3 probe : ProbesAround(start)) {
        if (RayHit hit; PhysicsTool::RaycastCollisionLayer(probe, down, mask, hit))
            drop = std::min(drop, hit.distance);
    }
    return start - Vector3::Up() * drop;
}

std::array<Vector3, kProbes> Buildable::ProbesAround(Vector3 center) const {
    // The arms follow the world's axes and do not turn with the building.
    const Vector3 east = Vector3::Right() * build_obstacle_radius;
    const Vector3 north = Vector3::Forward() * build_obstacle_radius;
    return {center, center + east, center - east, center + north, center - north};
}

std::vector<Layer> Buildable::ProbeGround(LayerMask mask) const {
    // Each ray starts this far above the base and ends as far below it. A probe that finds nothing
    // adds no entry, so the size of the result tells how many hit.
    const Vector3 rise = Vector3::Up() * build_ground_dist;
    std::vector<Layer> layers;
    for (const Vector3 probe : ProbesAround(Position() + rise)) {
        if (RayHit hit; PhysicsTool::RaycastCollisionLayer(probe, rise * -2, mask, hit))
            layers.push_back(hit.layer);
    }
    return layers;
}

bool Buildable::CheckIfCanBuild() const {
    const TheControls* controls = TheControls::Get();
    // The chain stops at the first refusal, so the probes and overlap queries run only when the
    // simpler tests have passed.
    return controls && controls->IsInGameplay() && CheckBuildLimit() && CheckValidLand() &&
           CheckIfFlatGround() && CheckValidFloor() && CheckValidSnap() && !CheckIfOverlap();
}

bool Buildable::CheckBuildLimit() const {
    const auto* building = GetComponent<Construction>();
    // Without a Construction or its data there is no limit to check.
    return !building || !building->data || !Construction::IsAtLimit(*building->data);
}

bool Buildable::CheckIfFlatGround() const {
    // Flat means that all five probes find ground within build_ground_dist of the base. With 0.5,
    // a drop of 0.6 under one arm leaves four hits and refuses the place.
    return ProbeGround(LayerMask::DefaultRays()).size() == kProbes;
}

bool Buildable::CheckValidFloor() const {
    // One probe on a floor layer is enough here; that all of them hit something is the concern of
    // CheckIfFlatGround.
    return PhysicsTool::IsAnyLayerInLayerMask(ProbeGround(LayerMask::DefaultRays()), floor_layer);
}

bool Buildable::CheckValidFloorBuilt() const {
    // Casts against the floor layers alone, so other layers neither count nor stop a ray.
    return !ProbeGround(floor_layer).empty();
}

bool Buildable::CheckValidLand() const {
    if (!IsBuildingLand(Position())) return false;
    for (const Collider* collider : colliders) {
        if (!collider) continue;
        // From afar, the nearest points of a box are its corners and the middles of its sides.
        const Vector3 center = collider->GetBounds().Center();
        // The length of the box's diagonal, which puts the point outside the box in every
        // direction.
        const float afar = collider->GetBounds().Size().Length();
        // Eight directions, 45 degrees apart and counted from the building's own front, so that
        // they turn with it.
        for (float angle = 0; angle < 360; angle += kQuarterTurn / 2) {
            const Vector3 outward = Quaternion::Yaw(angle) * Object().Forward() * afar;
            if (!IsBuildingLand(collider->ClosestPoint(center + outward))) return false;
        }
    }
    return true;
}

bool Buildable::CheckIfOverlap() const {
    // The floor is taken out, or the ground that the building stands on would block it.
    const LayerMask mask = obstacle_layer.Without(floor_layer);
    const Selectable* snap_target = IsSnap() ? FindSnapTarget(Position()) : nullptr;
    const auto blocks = [&](const Collider* other) {
        const SceneObject& owner = other->Object();
        // Neither the building's own parts nor the neighbour it snaps to are obstacles; touching
        // that neighbour is the point of snapping.
        return owner.GetComponentInParents<Buildable>() != this &&
               !(snap_target && owner.IsWithin(snap_target->Object()));
    };

    for (const Collider* own : colliders) {
        if (own && std::ranges::any_of(Physics::OverlapBox(Position(), own->GetBounds().Extents(), {}, mask),
                                       blocks))
            return true;
    }
    // Decides about triggers for the sphere alone. A radius of 0.01 or less switches that test off
    // and leaves the boxes to decide.
    const Triggers triggers = build_obstacle_trigger ? Triggers::Include : Triggers::Ignore;
    return build_obstacle_radius > kSmallestSphere &&
           std::ranges::any_of(Physics::OverlapSphere(Position(), build_obstacle_radius, mask, triggers),
                               blocks);
}

void Buildable::ShowVerdict(bool valid) {
    // Refusal paints the model plain red, while approval multiplies the model's own colour by
    // white at half alpha, so it merely turns translucent.
    SetModelColor(valid ? kValidTint : kRefusedTint, !valid);
    if (!footprint) return;
    footprint->color = valid ? kValidMark : kRefusedMark;
    footprint->fill = footprint->color.WithAlpha(kMarkFill);
}

void Buildable::SetBuildVisible(bool visible) {
    if (std::exchange(visible_set, visible) == visible) return;
    for (const Look& look : renders) {
        if (look.renderer) look.renderer->SetEnabled(visible);
    }
}

void Buildable::SetModelColor(Color color, bool replace) {
    // The verdict arrives every frame, so materials are rebuilt only when the colour changes.
    if (std::exchange(prev_color, color) == color) return;
    for (const Look& look : renders) {
        if (!look.renderer || !MaterialTool::HasColor(&look.opaque)) continue;
        // Copied from the original each time; tinting the current material instead would pile one
        // tint on another and keep the fade mode after placing.
        Material& material = look.renderer->material = look.opaque;
        if (color.a < kSolidAlpha) MaterialTool::ChangeRenderMode(&material, BlendMode::Fade);
        material.color = replace ? color : color * look.opaque.color;
    }
}

const std::string& Buildable::UID() const {
    return UniqueID::Of(uid);
}

}  // namespace Marrowvale
