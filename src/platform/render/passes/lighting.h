#pragma once

#include "platform/math/color.h"
#include "platform/math/quaternion.h"

namespace Marrowvale {

class Atmosphere;
class Light;

/// The light of one frame, with the time of day worked into every colour.
struct Lighting {
    /// Either may be null, for a plain afternoon.
    static Lighting Of(const Light* sun, const Atmosphere* atmosphere);

    /// What falls on something that has no sides, such as smoke.
    Color Diffuse() const;

    Quaternion sun_rotation;
    Color sun;
    Color sky;
    Color bounce;
    Color zenith;
    Color haze;
    float shadow_strength = 1;
    float darkness = 0;
    float haze_start = 0;
    float haze_end = 0;
    float wind = 0;
};

}  // namespace Marrowvale
