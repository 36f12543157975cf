/*
 * Moves the ambient light and the sun step by step toward their day or night values. `OnStart`
 * takes one large step so that the scene opens in the right light, and `OnUpdate` then takes small
 * ones at `transition_speed`. Without a game nothing changes.
 */
#include "core/services/effects/light_fx.h"

#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "platform/render/light.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"

namespace Marrowvale {
namespace {

constexpr float kOpeningSpeed = 100;  // a scene that starts at night starts dark
constexpr float kDegreesPerHour = 360.0f / 24;

}  // namespace

Light* LightFX::GetDirectionalLight() {
    return Light::Sun();
}

void LightFX::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("light_ambient_day", light_ambient_day);
    fields("light_directional_day", light_directional_day);
    fields("light_ambient_night", light_ambient_night);
    fields("light_directional_night", light_directional_night);
    fields("shadow_night", shadow_night);
    fields("color_day", color_day);
    fields("color_night", color_night);
    fields("transition_speed", transition_speed);
    fields("rotate_shadows", rotate_shadows);
}

void LightFX::OnStart() {
    dir_light = GetDirectionalLight();
    // Taken before the first `UpdateLights`, which may turn the sun: the turn by the hour is
    // always applied to this rotation, so it doesn't add up over frames.
    if (dir_light) start_rot = dir_light->Object().Rotation();
    UpdateLights(kOpeningSpeed);
}

void LightFX::UpdateLights(float speed) {
    if (!TheGame::Get()) return;
    const bool night = TheGame::Get()->IsNight();
    // At speed 0.2 a fade from 1 to 0.5 takes 2.5 seconds, whatever the frame rate.
    const float step = Time::Delta() * speed;

    if (Atmosphere* air = Atmosphere::Get()) {
        air->ambient_intensity =
            MoveTowards(air->ambient_intensity, night ? light_ambient_night : light_ambient_day, step);
    }

    // The ambient light is already done by now, so it fades even in a scene without a sun.
    if (!dir_light || dir_light->type != LightType::Directional) return;
    Light& sun = *dir_light;
    sun.intensity = MoveTowards(sun.intensity, night ? light_directional_night : light_directional_day, step);
    sun.shadow_strength = MoveTowards(sun.shadow_strength, night ? shadow_night : 1, step);
    sun.color = MoveTowards(sun.color, night ? color_night : color_day, step);
    if (rotate_shadows) {
        // Hour 6 gives 6 * 15 + 180 = 270 degrees.
        sun.Object().SetRotation(Quaternion::Yaw(SaveData::Get()->day_time * kDegreesPerHour + 180) *
                                 start_rot);
    }
}

}  // namespace Marrowvale
