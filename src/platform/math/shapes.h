#pragma once

#include <optional>

#include "platform/math/quaternion.h"

namespace Marrowvale {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length

    constexpr Vector3 At(float distance) const { return origin + direction * distance; }
    /// Where the ray meets the level plane at `height`; nothing when it runs along or away from it.
    std::optional<Vector3> HitLevel(float height) const;
};

/// A box along the world's axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static constexpr Bounds Around(Vector3 center, Vector3 extents) {
        return {center - extents, center + extents};
    }

    constexpr Vector3 Center() const { return (min + max) / 2; }
    constexpr Vector3 Size() const { return max - min; }
    constexpr Vector3 Extents() const { return Size() / 2; }
    constexpr Vector3 ClosestPoint(Vector3 point) const { return Max(min, Min(point, max)); }
    constexpr bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }
    constexpr bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
    constexpr void Include(Vector3 point) { *this = {Min(min, point), Max(max, point)}; }
    /// The smallest box that holds this one after `transform`.
    Bounds Transformed(const Transform& transform) const;
};

/// A rectangle on the screen or a canvas; `min` is its bottom left corner.
struct Rect {
    Vector2 min;
    Vector2 max;

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vector2 Size() const { return max - min; }
    constexpr Vector2 Center() const { return (min + max) / 2; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
    }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Marrowvale
