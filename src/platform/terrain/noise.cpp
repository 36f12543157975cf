/*
 * Builds noise from a lattice of hashed slopes: each lattice point gets its slope from the salt
 * and its column and row, and the four around a place are blended. The finer layers use the same
 * salt through a turned, shifted and smaller lattice. Nothing is stored between calls, so a place
 * gives the same value in whatever order it is asked for.
 */
#include "platform/terrain/noise.h"

namespace Marrowvale {
namespace {

/// Turns and shifts a finer layer, so that its lattice never lines up with the one below.
Vector2 Skew(Vector2 point) {
    return {0.8f * point.x - 0.6f * point.y + 37.3f, 0.6f * point.x + 0.8f * point.y - 91.7f};
}

// The cast cuts toward zero, so negative fractions need a step down: -0.5 becomes 0, then -1,
// while -2 stays -2.
int Floor(float value) {
    const int whole = static_cast<int>(value);
    return whole - (value < static_cast<float>(whole) ? 1 : 0);
}

}  // namespace

float Noise::Smooth(Vector2 point, float size) const {
    const float x = point.x / size;
    const float y = point.y / size;
    const int column = Floor(x);
    const int row = Floor(y);
    const float u = x - static_cast<float>(column);
    const float v = y - static_cast<float>(row);

    // Each lattice point tilts the surface its own way.
    const auto tilt = [&](int right, int up) {
        std::uint32_t hash = salt + static_cast<std::uint32_t>(column + right) * 0x85EBCA6Bu +
                             static_cast<std::uint32_t>(row + up) * 0xC2B2AE35u;
        hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
        hash = (hash ^ hash >> 13) * 0x297A2D39u;
        // A byte from 0 to 255 becomes a slope from -2 to just under 2.
        const auto slope = [](std::uint32_t byte) { return static_cast<float>(byte & 0xFF) / 64 - 2; };
        return slope(hash >> 24) * (u - static_cast<float>(right)) +
               slope(hash >> 16) * (v - static_cast<float>(up));
    };
    // This weight levels out at 0 and 1, so neighbouring cells join without a crease.
    const float across = u * u * (3 - 2 * u);
    return Lerp(Lerp(tilt(0, 0), tilt(1, 0), across), Lerp(tilt(0, 1), tilt(1, 1), across),
                v * v * (3 - 2 * v));
}

float Noise::Rough(Vector2 point, float size) const {
    return 0.8f * Smooth(point, size) + 0.35f * Smooth(Skew(point), size * 0.37f);
}

float Noise::Ridged(Vector2 point, float size) const {
    // Crests run where the smooth noise crosses 0.
    const float crest = Clamp01(1 - std::abs(Smooth(point, size)));
    const float spur = Clamp01(1 - std::abs(Smooth(Skew(point), size * 0.37f)));
    return crest * crest * (0.72f + 0.28f * spur);
}

}  // namespace Marrowvale
