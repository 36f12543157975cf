#pragma once

#include "platform/math/scalar.h"

namespace Marrowvale {

/// An sRGB colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto part = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {part(16), part(8), part(0), alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1 and lighter above, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    /// Four bytes that lie in memory as red, green, blue, alpha.
    constexpr std::uint32_t Packed() const {
        const auto byte = [](float part) {
            return (static_cast<std::uint32_t>(Clamp01(part) * 510) + 1) / 2;
        };
        return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
    }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
/// A straight step through all four parts.
Color MoveTowards(Color from, Color to, float max_step);

}  // namespace Marrowvale
