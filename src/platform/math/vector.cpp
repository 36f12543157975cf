/*
 * Measures angles between vectors and projects, shortens or moves them, with a guard for zero
 * length ahead of each division by one.
 */
#include "platform/math/vector.h"

namespace Marrowvale {

namespace {

// Compared with the product of two lengths, not with a single length.
constexpr float kNoLengthProduct = 1e-15f;

}  // namespace

float SignedAngle(Vector2 from, Vector2 to) {
    if (from.Length() * to.Length() < kNoLengthProduct) return 0;
    return Degrees(std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)));
}

float Angle(Vector3 a, Vector3 b) {
    if (a.Length() * b.Length() < kNoLengthProduct) return 0;
    // Taking both sine and cosine needs no normalised input and stays precise near 0 and 180
    // degrees, where acos does not.
    return Degrees(std::atan2(Cross(a, b).Length(), Dot(a, b)));
}

Vector3 Project(Vector3 v, Vector3 axis) {
    const float squared = axis.LengthSquared();
    return squared < std::numeric_limits<float>::epsilon() ? Vector3{} : axis * (Dot(v, axis) / squared);
}

Vector3 ClampLength(Vector3 v, float max_length) {
    const float length = v.Length();
    // The second test matters for a negative limit, where a zero vector would divide by zero.
    return length > max_length && length > 0 ? v * (max_length / length) : v;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float max_step) {
    const float distance = Distance(from, to);
    return distance <= max_step || distance == 0 ? to : Lerp(from, to, max_step / distance);
}

Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smooth_time, float delta_time) {
    // The exact solution for a critically damped spring, so any frame time is stable.
    const float frequency = 2 / std::max(smooth_time, 1e-4f);
    const float decay = std::exp(-frequency * delta_time);
    const Vector3 offset = from - to;
    const Vector3 drift = (velocity + offset * frequency) * delta_time;
    const Vector3 remaining = (offset + drift) * decay;
    // What remains points against the old offset, so the step went past the target: land on it and
    // drop the velocity.
    if (Dot(remaining, offset) < 0) {
        velocity = {};
        return to;
    }
    velocity = (velocity - drift * frequency) * decay;
    return to + remaining;
}

}  // namespace Marrowvale
