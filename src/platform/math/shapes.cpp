/*
 * Finds where a ray meets a level plane, and fits an axis-aligned box around another one that was
 * scaled, turned and moved.
 */
#include "platform/math/shapes.h"

namespace Marrowvale {

std::optional<Vector3> Ray::HitLevel(float height) const {
    if (std::abs(direction.y) < kNoDirection) return std::nullopt;
    const float distance = (height - origin.y) / direction.y;
    if (distance < 0) return std::nullopt;
    const Vector3 point = At(distance);
    return Vector3{point.x, height, point.z};
}

Bounds Bounds::Transformed(const Transform& transform) const {
    const Vector3 half = Scale(Extents(), transform.scale);
    // How far a turned half edge reaches along each axis, sign dropped; the three reaches add up
    // to the new half size.
    const auto reach = [&](Vector3 edge) {
        const Vector3 turned = transform.rotation * edge;
        return Max(turned, -turned);
    };
    return Around(transform.TransformPoint(Center()),
                  reach({half.x, 0, 0}) + reach({0, half.y, 0}) + reach({0, 0, half.z}));
}

}  // namespace Marrowvale
