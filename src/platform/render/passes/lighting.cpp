/*
 * Blends the scene's sun and air with fixed dusk and night colours, by the darkness of the hour,
 * into the set of values that one frame is lit with. Sun, zenith and haze pass through dusk, while
 * sky and bounce go straight from day to night.
 */
#include "platform/render/passes/lighting.h"

#include "platform/render/light.h"

namespace Marrowvale {
namespace {

constexpr Vector3 kAfternoonAngles = {48, 50, 0};

// Sun and sky are balanced so that level ground in the open shows about its own colour.
constexpr Color kSunlight = {0.54f, 0.51f, 0.31f};
constexpr float kAmbientShare = 0.88f;

constexpr Color kMoonlight = {0.40f, 0.52f, 0.62f};
constexpr Color kNightSky = {0.33f, 0.50f, 0.88f};
constexpr Color kNightBounce = {0.34f, 0.42f, 0.72f};
constexpr Color kNightZenith = Color::Hex(0x0A1230);
constexpr Color kNightHaze = Color::Hex(0x2B3B68);

constexpr Color kDuskSun = {0.98f, 0.62f, 0.16f};
constexpr Color kDuskHaze = Color::Hex(0xE39A6B);
constexpr Color kDuskZenith = Color::Hex(0x4A5C9C);

/// Day turns to night by way of dusk.
Color AtHour(Color day, Color dusk, Color night, float darkness) {
    // Darkness 0.25 is halfway from day to dusk and 0.75 halfway from dusk to night. Both branches
    // give pure dusk at 0.5, so the colour doesn't jump.
    return darkness < 0.5f ? Lerp(day, dusk, darkness * 2) : Lerp(dusk, night, darkness * 2 - 1);
}

}  // namespace

Lighting Lighting::Of(const Light* sun, const Atmosphere* atmosphere) {
    const Atmosphere plain_air;
    const Light plain_sun;
    const Atmosphere& air = atmosphere ? *atmosphere : plain_air;
    const Light& light = sun ? *sun : plain_sun;

    const float darkness = air.Darkness();
    // An intensity of 1 leaves the ambient colours as they are, and 0 still keeps half of them.
    const float ambient = (1 + air.ambient_intensity) / 2;  // the night's colours do the rest of the dimming
    // The direction tests `sun` itself, since the default light has no object to take a rotation
    // from.
    return {
        .sun_rotation = sun ? sun->Object().Rotation() : Quaternion::Euler(kAfternoonAngles),
        .sun = (AtHour(kSunlight, kDuskSun, kMoonlight, darkness) * light.color).Shaded(light.intensity),
        .sky = Lerp(air.ambient_sky.Shaded(kAmbientShare), kNightSky, darkness).Shaded(ambient),
        .bounce = Lerp(air.ambient_ground.Shaded(kAmbientShare), kNightBounce, darkness).Shaded(ambient),
        .zenith = AtHour(air.zenith, kDuskZenith, kNightZenith, darkness),
        .haze = AtHour(air.horizon, kDuskHaze, kNightHaze, darkness),
        .shadow_strength = Clamp01(light.shadow_strength),
        .darkness = darkness,
        .haze_start = air.haze_start,
        .haze_end = air.haze_end,
        .wind = air.wind,
    };
}

Color Lighting::Diffuse() const {
    constexpr float kSunShare = 0.7f;
    return {sky.r + sun.r * kSunShare, sky.g + sun.g * kSunShare, sky.b + sun.b * kSunShare};
}

}  // namespace Marrowvale
