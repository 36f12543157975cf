/*
 * Converts between pixels on the screen and places in the world, and tracks which cameras are
 * enabled. ScreenPointToRay and WorldToScreenPoint are inverse to each other, both resting on
 * PixelsPerMetre and the screen's centre.
 */
#include "platform/render/camera.h"

#include "platform/input/screen.h"
#include "platform/resource/fields.h"

namespace Marrowvale {
namespace {

// In the order of enabling, so disabling the last camera makes the one before it Main again.
std::vector<Camera*> enabled_cameras;

}  // namespace

Camera* Camera::Main() {
    return enabled_cameras.empty() ? nullptr : enabled_cameras.back();
}

void Camera::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("field_of_view", field_of_view);
    fields("near_clip", near_clip);
    fields("far_clip", far_clip);
    fields.Check(field_of_view > 0 && field_of_view < 180, "field_of_view", "an angle between 0 and 180");
    fields.Check(near_clip > 0 && near_clip < far_clip, "near_clip", "a distance between 0 and far_clip");
}

Rect Camera::PixelRect() const {
    return {{}, Screen::Size()};
}

Ray Camera::ScreenPointToRay(Vector2 screen_point) const {
    // In metres on a plane 1 m ahead, which is why the direction below has a z of 1.
    const Vector2 offset = (screen_point - PixelRect().Center()) / PixelsPerMetre(1);
    return {Position(), (Object().Rotation() * Vector3{offset.x, offset.y, 1}).Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 seen = Object().Rotation().Inverse() * (point - Position());
    const Vector2 pixel = PixelRect().Center() + Vector2{seen.x, seen.y} * PixelsPerMetre(seen.z);
    return {pixel.x, pixel.y, seen.z};
}

// At 90 degrees and a depth of 10 the view is 2 * 1 * 10 = 20 m high, so 1000 pixels give 50 per
// metre. The lower limits keep both the divisor here and the result, which ScreenPointToRay
// divides by, above 0.
float Camera::PixelsPerMetre(float depth) const {
    const float view_height =
        2 * std::tan(Radians(field_of_view) / 2) * std::max(std::abs(depth), kNoDirection);
    return std::max(PixelRect().Height(), 1.0f) / view_height;
}

void Camera::OnEnable() {
    enabled_cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(enabled_cameras, this);
}

}  // namespace Marrowvale
