/*
 * Finds the light that acts as the sun, reads the settings of lights and of the air, and derives
 * from the ambient light how dark the scene is.
 */
#include "platform/render/light.h"

#include "platform/resource/fields.h"

namespace Marrowvale {
namespace {

constexpr float kDayAmbient = 1;
constexpr float kNightAmbient = 0.5f;

}  // namespace

// Point lights and disabled ones are passed over, so switching off the first directional light
// hands the role to the next one found.
Light* Light::Sun() {
    return FindFirst(GetAll(), [](const Light& light) {
        return light.type == LightType::Directional && light.IsActiveAndEnabled();
    });
}

void Light::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("type", type);
    fields("color", color);
    fields("intensity", intensity);
    fields("shadow_strength", shadow_strength);
    fields("range", range);
    fields.Check(range >= 0, "range", "a range of 0 or more");
}

void Atmosphere::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("ambient_intensity", ambient_intensity);
    fields("ambient_sky", ambient_sky);
    fields("ambient_ground", ambient_ground);
    fields("zenith", zenith);
    fields("horizon", horizon);
    fields("haze_start", haze_start);
    fields("haze_end", haze_end);
    fields("wind", wind);
    fields.Check(haze_end > haze_start, "haze_end", "a distance beyond haze_start");
}

float Atmosphere::Darkness() const {
    // The bounds run downwards: an ambient of 0.75 gives (0.75 - 1) / (0.5 - 1) = 0.5, half dark.
    return InverseLerp(kDayAmbient, kNightAmbient, ambient_intensity);
}

}  // namespace Marrowvale
