#pragma once

#include "platform/math/shapes.h"

namespace Marrowvale {

/// The ground that an obstacle covers, as X and Z: everything within `radius` of a turned rectangle.
struct Footprint {
    Vector2 center;
    Vector2 right{1, 0};  // the rectangle's own X axis
    Vector2 extents;
    float radius = 0;

    bool Covers(Vector2 point) const {
        const Vector2 offset = point - center;
        const Vector2 outside{std::max(std::abs(Dot(offset, right)) - extents.x, 0.0f),
                              std::max(std::abs(offset.y * right.x - offset.x * right.y) - extents.y, 0.0f)};
        return outside.LengthSquared() <= radius * radius;
    }
    Rect GetBounds() const {
        const float cosine = std::abs(right.x);
        const float sine = std::abs(right.y);
        const Vector2 reach{cosine * extents.x + sine * extents.y + radius,
                            sine * extents.x + cosine * extents.y + radius};
        return {center - reach, center + reach};
    }
    bool operator==(const Footprint&) const = default;
};

}  // namespace Marrowvale
