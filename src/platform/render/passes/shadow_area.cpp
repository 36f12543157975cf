#include "platform/render/passes/shadow_area.h"

namespace Marrowvale {
namespace {

constexpr float kShortestReach = 70;
constexpr float kReachPerHeight = 2.6f;
constexpr float kSmallestRadius = 12;
constexpr float kMargin = 1.2f;
constexpr float kRadiusStep = 1.15f;
constexpr float kLoosestFit = 1.6f;
/// About a fifth of a degree: the tip of a palm's shadow moves by less than its blur.
constexpr float kSunTolerance = 0.0035f;
constexpr float kTallestCaster = 40;

struct Sphere {
    Vector3 center;
    float radius = 0;
};

/// Around the ground in view, as far out as shadows are worth having.
Sphere GroundInView(const View& camera, float ground_height) {
    const Vector3 eye = camera.Eye();
    const float reach = std::max(kShortestReach, (eye.y - ground_height) * kReachPerHeight);
    const auto corner = [&](float x, float y) {
        const Ray ray = camera.RayThrough({x, y});
        const Vector3 end = ray.HitLevel(ground_height).value_or(ray.At(reach));
        return Vector3{eye.x, ground_height, eye.z} + ClampLength((end - eye).Flat(), reach);
    };
    const Vector3 corners[] = {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)};

    // The far edge is the wide one, so the best centre lies nearer to it.
    Sphere sphere{Lerp(corners[0] + corners[1], corners[2] + corners[3], 0.7f) / 2, kSmallestRadius};
    for (const Vector3 point : corners)
        sphere.radius = std::max(sphere.radius, Distance(point, sphere.center));
    return sphere;
}

}  // namespace

bool ShadowArea::Follow(const View& camera, float ground_height, Quaternion sun_rotation) {
    const Sphere needed = GroundInView(camera, ground_height);
    const Vector3 direction = sun_rotation * Vector3::Forward();
    const bool fits =
        Distance(needed.center, center) + needed.radius <= radius && radius <= needed.radius * kLoosestFit;
    if (fits && Distance(direction, sun_direction) < kSunTolerance) return false;

    sun_direction = direction;
    if (!fits) {
        // With few sizes, and moves by whole texels, the edges of shadows stay put as the camera pans.
        radius = std::pow(kRadiusStep, std::ceil(std::log(needed.radius * kMargin) / std::log(kRadiusStep)));
        const float texel = 2 * radius / static_cast<float>(map_side);
        const Vector3 shift = sun_rotation.Inverse() * (needed.center - center) / texel;
        center += sun_rotation * (Vector3{std::round(shift.x), std::round(shift.y), shift.z} * texel);
    }
    sun_view = View::Parallel(center, sun_rotation, {radius, radius, radius + kTallestCaster});
    return true;
}

}  // namespace Marrowvale
