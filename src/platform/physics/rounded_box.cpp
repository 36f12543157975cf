#include "platform/physics/rounded_box.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Marrowvale {
namespace {

constexpr float kSkin = 0.002f;  // how deep two shapes may meet and still only touch
constexpr float kCastPrecision = 1e-4f;
constexpr int kCastSteps = 24;

Vector3 Abs(Vector3 v) {
    return Max(v, -v);
}

/// From the nearest point of a box around the origin to `point`.
Vector3 OffsetFromBox(Vector3 point, Vector3 extents) {
    return point - Bounds{-extents, extents}.ClosestPoint(point);
}

btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}

btTransform ToBullet(Quaternion q, Vector3 position) {
    return btTransform({q.x, q.y, q.z, q.w}, ToBullet(position));
}

/// Between the boxes at the heart of two shapes; 0 when they meet.
float CoreDistance(const RoundedBox& a, const RoundedBox& b) {
    btBoxShape first(ToBullet(a.extents));
    btBoxShape second(ToBullet(b.extents));
    first.setMargin(0);
    second.setMargin(0);
    btGjkEpaSolver2::sResults results;
    const bool apart =
        btGjkEpaSolver2::Distance(&first, ToBullet(a.rotation, {}), &second,
                                  ToBullet(b.rotation, b.center - a.center), {1, 0, 0}, results);
    return apart ? results.distance : 0;
}

}  // namespace

Bounds RoundedBox::GetBounds() const {
    const Vector3 reach = Abs(rotation * Vector3{extents.x, 0, 0}) +
                          Abs(rotation * Vector3{0, extents.y, 0}) + Abs(rotation * Vector3{0, 0, extents.z});
    return Bounds::Around(center, reach + Vector3::One() * radius);
}

Vector3 RoundedBox::ClosestPoint(Vector3 point) const {
    const Vector3 offset = OffsetFromBox(rotation.Inverse() * (point - center), extents);
    const float distance = offset.Length();
    return distance <= radius ? point : point - rotation * offset * (1 - radius / distance);
}

bool RoundedBox::Overlaps(const RoundedBox& other) const {
    if (extents == Vector3{}) {
        const float gap = Distance(other.ClosestPoint(center), center);
        return gap == 0 || gap < radius - kSkin;
    }
    if (other.extents == Vector3{}) return other.Overlaps(*this);

    const float reach = radius + other.radius;
    if (reach > 2 * kSkin) return CoreDistance(*this, other) < reach - kSkin;
    RoundedBox shrunk = *this;
    shrunk.extents = Max(extents - Vector3::One() * kSkin, {});
    return CoreDistance(shrunk, other) < kSkin / 2;
}

std::optional<RoundedBox::Entry> RoundedBox::Cast(const Ray& ray, float length, float sphere_radius) const {
    // Starting just short of the shape keeps the sums small, and so precise, however long the ray is.
    const float reach = radius + sphere_radius;
    const float skipped =
        std::max(Dot(center - ray.origin, ray.direction) - extents.Length() - reach - 1, 0.0f);
    const Vector3 start = rotation.Inverse() * (ray.At(skipped) - center);
    const Vector3 direction = rotation.Inverse() * ray.direction;

    // The shape is convex, so the ray can safely advance to the plane that touches it at its nearest point.
    // That lands on a face at once, and closes in on a curve within a few steps.
    Vector3 normal = -direction;
    float travelled = 0;
    for (int step = 0; step < kCastSteps && skipped + travelled <= length; ++step) {
        const Vector3 offset = OffsetFromBox(start + direction * travelled, extents);
        const float distance = offset.Length();
        if (step == 0 && distance <= reach) return std::nullopt;
        if (distance > kCastPrecision) normal = offset / distance;
        const float approach = -Dot(normal, direction);
        if (approach <= 0) return std::nullopt;
        if (distance - reach <= kCastPrecision) return Entry{skipped + travelled, rotation * normal};
        travelled += (distance - reach) / approach;
    }
    return std::nullopt;
}

}  // namespace Marrowvale
