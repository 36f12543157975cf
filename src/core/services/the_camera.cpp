/*
 * Keeps a wanted pose on a helper object and lets the camera glide after it. In a frame with input
 * focus, Steer turns the controls and touch gestures into changes of focus, zoom and pending turn,
 * and UpdateCamera then spends that turn and rebuilds the pose from the focus plus the offset. The
 * offset is rotated_offset scaled by 1 - current_zoom, so turning and zooming stay independent.
 * MoveToTarget and AdoptPose write the wanted and the real pose together, which skips the glide.
 */
#include "core/services/the_camera.h"

#include "core/services/the_controls.h"
#include "core/services/the_controls_mobile.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/terrain/terrain.h"

namespace Marrowvale {
namespace {

constexpr float kGroundLevel = 0;
constexpr float kClosestPanFactor = 0.5f;  // the farthest zoom adds 1
constexpr float kClearance = 7;            // above a mountain and its crags

Vector3 AboveLand(Vector3 position) {
    const Terrain* terrain = Terrain::Get();
    // Land at height 12 under the camera holds it at 19 or above; a camera that is already higher
    // stays put.
    if (terrain) position.y = std::max(position.y, terrain->HeightAt(position) + kClearance);
    return position;
}

Vector3 OnGround(Vector2 v) {
    return {v.x, 0, v.y};
}

}  // namespace

Camera* TheCamera::GetCamera() {
    const TheCamera* rig = Get();
    if (!rig) return nullptr;
    return rig->cam ? rig->cam.Get() : rig->GetComponent<Camera>();  // it may not be created yet
}

void TheCamera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("move_accel", move_accel);
    fields("move_speed", move_speed);
    fields.Check(move_speed > 0, "move_speed", "a speed above 0");
    fields("move_drag_speed", move_drag_speed);
    fields("rotate_speed", rotate_speed);
    fields("zoom_speed", zoom_speed);
    fields("zoom_in_max", zoom_in_max);
    fields.Check(zoom_in_max < 1, "zoom_in_max", "a zoom below 1, which would reach the focus");
    fields("zoom_out_max", zoom_out_max);
    fields("smooth_camera", smooth_camera);
}

Quaternion TheCamera::GetRotation() const {
    return Quaternion::Yaw(Object().Rotation().EulerAngles().y);
}

bool TheCamera::IsInside(Vector2 screen_pos) const {
    return cam && cam->PixelRect().Contains(screen_pos);
}

void TheCamera::MoveToTarget(Vector3 pos) {
    target_pos = pos;
    cam_transform->SetPosition(pos + current_offset);
    Object().SetPosition(pos + current_offset);
}

void TheCamera::AdoptPose(Vector3 position, Quaternion rotation) {
    // Either part being zero is enough to return; a zero rotation could not be normalized below.
    if (position == Vector3{} || rotation == Quaternion{0, 0, 0, 0}) return;
    rotation = rotation.Normalized();

    const Ray gaze{position, rotation * Vector3::Forward()};
    const float reach = rotated_offset.Length();
    if (const auto focus = gaze.HitLevel(kGroundLevel); focus && reach > 0) {
        // With a reach of 20 and the ground 30 away, the zoom is 1 - 30 / 20 = -0.5. At 50 away,
        // -1.5 is clamped to -1 by default, so the offset is 40 long and the focus ends 10 short
        // of the ground, while the saved position still holds.
        current_zoom = Clamp(1 - Distance(position, *focus) / reach, -zoom_out_max, zoom_in_max);
    }
    rotated_offset = -gaze.direction * reach;
    current_offset = rotated_offset * (1 - current_zoom);
    target_pos = position - current_offset;
    velocity = target_speed = {};
    cam_transform->SetPose(position, rotation);
    Object().SetPose(position, rotation);
}

void TheCamera::OnCreate() {
    cam = GetComponent<Camera>();
    cam_transform = &Scene::Create("CameraTarget");
    cam_transform->SetPose(Position(), Object().Rotation());
    // Without a hit the focus is the camera itself and the offset is zero, so a turn spins it in
    // place.
    target_pos = Ray{Position(), Object().Forward()}.HitLevel(kGroundLevel).value_or(Position());
    rotated_offset = current_offset = Position() - target_pos;
}

void TheCamera::OnLateUpdate() {
    if (!Input::HasFocus()) return;
    if (TheControls::Get() && TheControlsMobile::Get()) Steer(*TheControls::Get(), *TheControlsMobile::Get());
    UpdateCamera();
}

void TheCamera::Steer(const TheControls& controls, const TheControlsMobile& fingers) {
    const Quaternion yaw = GetRotation();
    const Vector3 request =
        yaw * OnGround(controls.GetMove() + controls.GetEdgeMove() + fingers.GetTouchMove());
    // Changes by at most move_accel a second, so by default a full push builds up in 1 / 50 s. The
    // drag below skips this ramp.
    target_speed = MoveTowards(target_speed, request, move_accel * Time::Delta());

    const Vector3 drag = yaw * OnGround(-controls.GetMouseDrag());
    // Panning covers more ground from afar: the factor is 0.5 at the closest zoom and 1.5 at the
    // farthest.
    const float zoom_factor = GetZoomPercent() + kClosestPanFactor;
    target_pos += (target_speed * move_speed + drag * move_drag_speed) * zoom_factor * Time::Delta();

    current_rotate -= (controls.GetRotateCam() + fingers.GetTouchRotate()) * rotate_speed;

    // While building, the wheel belongs to the ghost.
    if (controls.GetSelectMode() != SelectMode::Build && controls.IsInGameplay()) {
        const float zoom = (controls.GetMouseScroll() + fingers.GetTouchZoom()) * zoom_speed;
        current_zoom = Clamp(current_zoom + zoom, -zoom_out_max, zoom_in_max);
    }
}

void TheCamera::UpdateCamera() {
    // Taking the turn out also resets it, or one request would go on turning the camera in later
    // frames.
    const Quaternion turn = Quaternion::Yaw(std::exchange(current_rotate, 0.0f) * Time::Delta());
    rotated_offset = turn * rotated_offset;
    current_offset = rotated_offset * (1 - current_zoom);

    // The lift is not written back to the focus or the offset, so the camera sinks again once it
    // is past the mountain.
    const Vector3 position = AboveLand(target_pos + current_offset);
    const Quaternion rotation = (turn * cam_transform->Rotation()).Normalized();
    cam_transform->SetPose(position, rotation);
    if (smooth_camera) {
        Object().SetPose(SmoothDamp(Position(), position, velocity, 1 / move_speed, Time::Delta()),
                         Slerp(Object().Rotation(), rotation, move_speed * Time::Delta()));
    } else {
        Object().SetPose(position, rotation);
    }
}

}  // namespace Marrowvale
