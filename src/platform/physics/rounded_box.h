#pragma once

#include <optional>

#include "platform/math/shapes.h"

namespace Marrowvale {

/// Everything within `radius` of a box: the one shape behind all colliders and queries. With no radius it is
/// a box, with no extents a sphere, and with extents along one axis a capsule.
struct RoundedBox {
    struct Entry {
        float distance;
        Vector3 normal;
    };

    Vector3 center;
    Quaternion rotation;
    Vector3 extents;
    float radius = 0;

    Bounds GetBounds() const;
    /// `point` itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;
    /// Shapes that merely touch, like two walls set end to end, do not overlap.
    bool Overlaps(const RoundedBox& other) const;
    /// Where a sphere (or, with no radius, a point) that travels along the ray first touches this shape.
    /// Nothing when it starts inside.
    std::optional<Entry> Cast(const Ray& ray, float length, float sphere_radius) const;
};

}  // namespace Marrowvale
