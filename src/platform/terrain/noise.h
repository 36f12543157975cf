#pragma once

#include <cstdint>

#include "platform/math/vector.h"

namespace Marrowvale {

/// Smooth seeded noise over the plane. `size` is about the distance from one bump to the next dip.
class Noise {
public:
    /// Each `strand` of a seed is a pattern of its own.
    Noise(int seed, int strand)
        : salt(static_cast<std::uint32_t>(seed) * 0x9E3779B1u +
               static_cast<std::uint32_t>(strand) * 0x7FEB352Du) {}

    /// Roughly from -1 to 1.
    float Smooth(Vector2 point, float size) const;
    /// The same with finer detail on top.
    float Rough(Vector2 point, float size) const;
    /// From 0 to 1, with sharp crests.
    float Ridged(Vector2 point, float size) const;

private:
    std::uint32_t salt;
};

}  // namespace Marrowvale
