#pragma once

#include "platform/math/vector.h"

namespace Marrowvale {

/// A rotation. Angles are degrees, and a positive yaw turns forward toward right.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    static Quaternion Yaw(float degrees) { return AngleAxis(degrees, Vector3::Up()); }
    /// Roll about Z, then pitch about X (positive looks down), then yaw about Y.
    static Quaternion Euler(Vector3 angles);
    /// Turns Z toward `forward`; no rotation when `forward` has no length.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

    /// The angles that `Euler` takes, each in [0, 360).
    Vector3 EulerAngles() const;
    /// Unit length; an all-zero or broken value becomes no rotation.
    Quaternion Normalized() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

    constexpr bool operator==(const Quaternion&) const = default;
    /// Applies `q` first.
    constexpr Quaternion operator*(Quaternion q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
};

/// The smallest turn between the two, in degrees.
float Angle(Quaternion a, Quaternion b);
/// `t` is clamped to [0, 1].
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float max_degrees);

/// Position, rotation and scale together: where something stands in the space of its parent.
struct Transform {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();

    constexpr Vector3 TransformPoint(Vector3 point) const {
        return position + rotation * Scale(scale, point);
    }
    /// An axis scaled to nothing maps to 0.
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// Where `child`, given in this space, stands in the space around it. Scales multiply and never shear.
    constexpr Transform operator*(const Transform& child) const {
        return {TransformPoint(child.position), rotation * child.rotation, Scale(scale, child.scale)};
    }
};

}  // namespace Marrowvale
