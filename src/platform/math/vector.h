#pragma once

#include "platform/math/scalar.h"

namespace Marrowvale {

/// A vector this short has no direction: normalising it gives zero.
inline constexpr float kNoDirection = 1e-5f;

/// A point or offset on the screen (origin bottom left) or on a canvas.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    Vector2 Normalized() const {
        const float length = Length();
        return length > kNoDirection ? *this / length : Vector2{};
    }

    constexpr bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
};

/// A point or direction in the world: X right, Y up, Z forward (left-handed).
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    Vector3 Normalized() const {
        const float length = Length();
        return length > kNoDirection ? *this / length : Vector3{};
    }
    /// The part along the ground.
    constexpr Vector3 Flat() const { return {x, 0, z}; }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * t;
}
inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
/// In degrees, counter-clockwise positive; 0 when either vector has no length.
float SignedAngle(Vector2 from, Vector2 to);

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
constexpr Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}
constexpr float DistanceSquared(Vector3 a, Vector3 b) {
    return (a - b).LengthSquared();
}
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

/// In degrees, from 0 to 180; 0 when either vector has no length.
float Angle(Vector3 a, Vector3 b);
/// The part of `v` along `axis`; zero when the axis has no length.
Vector3 Project(Vector3 v, Vector3 axis);
Vector3 ClampLength(Vector3 v, float max_length);
Vector3 MoveTowards(Vector3 from, Vector3 to, float max_step);
/// One step of a critically damped approach that never overshoots. `velocity` carries over between steps.
Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smooth_time, float delta_time);

}  // namespace Marrowvale
