#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

class Camera;
class TheControls;
class TheControlsMobile;

/// The strategy camera. It orbits a focus on the ground, which starts where the camera looks, and zooms by
/// scaling its offset from there. The controls steer a wanted pose, and the camera glides after it.
class TheCamera : public Component, public Singleton<TheCamera> {
public:
    /// Null in a scene without a strategy camera.
    static Camera* GetCamera();

    void Describe(Fields& fields) override;

    /// The camera's turn about the vertical, without its tilt.
    Quaternion GetRotation() const;
    /// Along the ground; zero when the camera looks straight down.
    Vector3 GetFacingFront() const { return Object().Forward().Flat().Normalized(); }
    Vector3 GetFacingRight() const { return Object().Right().Flat().Normalized(); }
    Quaternion GetFacingRotation() const { return Quaternion::LookRotation(GetFacingFront()); }
    /// 0 at the closest zoom, 1 at the farthest.
    float GetZoomPercent() const { return InverseLerp(zoom_in_max, -zoom_out_max, current_zoom); }
    bool IsInside(Vector2 screen_pos) const;
    Vector3 GetTargetPos() const { return target_pos; }

    /// Jumps to a new focus at once, keeping the turn and the zoom.
    void MoveToTarget(Vector3 pos);
    /// Jumps to a saved pose, and works out the focus and zoom that keep it there. The all-zero pose of a
    /// game that was never saved changes nothing.
    void AdoptPose(Vector3 position, Quaternion rotation);
    void Move(Vector3 dir) { target_pos += dir; }
    /// In degrees a second, for this frame only.
    void Rotate(float rotate) { current_rotate += rotate; }

    float move_accel = 50;
    float move_speed = 20;  // also how tightly the camera follows
    float move_drag_speed = 10;
    float rotate_speed = 90;
    float zoom_speed = 0.5f;
    float zoom_in_max = 0.5f;
    float zoom_out_max = 1;
    bool smooth_camera = true;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    void Steer(const TheControls& controls, const TheControlsMobile& fingers);
    void UpdateCamera();

    Ref<Camera> cam;
    Vector3 velocity;        // of the glide
    Vector3 rotated_offset;  // from the focus to the camera at zoom 0
    Vector3 current_offset;
    float current_rotate = 0;
    float current_zoom = 0;
    Vector3 target_pos;  // the focus
    Vector3 target_speed;
    Ref<SceneObject> cam_transform;  // the wanted pose
};

}  // namespace Marrowvale
