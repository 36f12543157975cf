#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Marrowvale {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}

/// Unlike std::clamp this accepts `low > high`, in which case `low` wins for values below it.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
/// Where `value` lies between the two, from 0 to 1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
constexpr float SmoothStep(float from, float to, float value) {
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}
constexpr float MoveTowards(float from, float to, float max_step) {
    return from + Clamp(to - from, -max_step, max_step);
}

/// `value` wrapped into [0, length).
inline float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}
/// The shortest turn from one angle to the other, in degrees.
inline float DeltaAngle(float from, float to) {
    return Wrap(to - from + 180, 360) - 180;
}

// Counts and prices stop at the ends of int instead of overflowing.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        Clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}
constexpr int SaturatingSubtract(int a, int b) {
    return Saturate(std::int64_t{a} - b);
}
constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

// Conversions to int saturate too, and NaN gives 0.
inline int TruncateToInt(double value) {
    return std::isnan(value) ? 0 : Saturate(static_cast<std::int64_t>(Clamp(value, -4e9, 4e9)));
}
/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return TruncateToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

}  // namespace Marrowvale
