#include "platform/math/quaternion.h"

namespace Marrowvale {

namespace {

float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// The rotation that takes X, Y and Z to three perpendicular unit vectors. Each branch divides by the
/// largest of the four parts, which keeps it accurate.
Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    const Vector3 skew{up.z - forward.y, forward.x - right.z, right.y - up.x};
    const float xy = right.y + up.x;
    const float xz = forward.x + right.z;
    const float yz = up.z + forward.y;
    const float trace = right.x + up.y + forward.z;
    if (trace > 0) return Quaternion{skew.x, skew.y, skew.z, 1 + trace}.Normalized();
    if (right.x >= up.y && right.x >= forward.z)
        return Quaternion{1 + 2 * right.x - trace, xy, xz, skew.x}.Normalized();
    if (up.y >= forward.z) return Quaternion{xy, 1 + 2 * up.y - trace, yz, skew.y}.Normalized();
    return Quaternion{xz, yz, 1 + 2 * forward.z - trace, skew.z}.Normalized();
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3{}) return {};
    const float half = Radians(degrees) / 2;
    const Vector3 part = unit * std::sin(half);
    return {part.x, part.y, part.z, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 angles) {
    return Yaw(angles.y) * AngleAxis(angles.x, Vector3::Right()) * AngleAxis(angles.z, Vector3::Forward());
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    forward = forward.Normalized();
    if (forward == Vector3{} || !forward.IsFinite()) return {};
    Vector3 right = Cross(up, forward).Normalized();
    if (right == Vector3{}) right = (Vector3::Right() - Project(Vector3::Right(), forward)).Normalized();
    if (right == Vector3{}) right = Cross(Vector3::Up(), forward).Normalized();
    return FromAxes(right, Cross(forward, right), forward);
}

Vector3 Quaternion::EulerAngles() const {
    const Vector3 forward = *this * Vector3::Forward();
    const Vector3 right = *this * Vector3::Right();
    const float level = forward.Flat().Length();
    const auto angle = [](float sine, float cosine) { return Wrap(Degrees(std::atan2(sine, cosine)), 360); };
    const float pitch = angle(-forward.y, level);
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) return {pitch, angle(-right.z, right.x), 0};
    return {pitch, angle(forward.x, forward.z), angle(right.y, (*this * Vector3::Up()).y)};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (!std::isfinite(length) || length < kNoDirection) return {};
    return {x / length, y / length, z / length, w / length};
}

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    return Degrees(2 * std::atan2(Vector3{turn.x, turn.y, turn.z}.Length(), std::abs(turn.w)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    const float cosine = Dot(from, to);
    float a = 1 - t;
    float b = t;
    if (std::abs(cosine) < 0.9995f) {
        const float arc = std::acos(std::abs(cosine));
        a = std::sin(a * arc);
        b = std::sin(b * arc);
    }
    if (cosine < 0) b = -b;  // the shorter way round
    return Quaternion{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b,
                      from.w * a + to.w * b}
        .Normalized();
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float max_degrees) {
    const float angle = Angle(from, to);
    return angle <= max_degrees || angle == 0 ? to : Slerp(from, to, max_degrees / angle);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    const Vector3 turned = rotation.Inverse() * (point - position);
    const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(turned.x, scale.x), divide(turned.y, scale.y), divide(turned.z, scale.z)};
}

}  // namespace Marrowvale
