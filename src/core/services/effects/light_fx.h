#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Light;

/// Fades the sun and the ambient light between day and night, and may turn the shadows with the hour.
class LightFX final : public Component {
public:
    static Light* GetDirectionalLight();

    void Describe(Fields& fields) override;

    /// One frame's step toward the light of the present hour; `speed` is the change in a second.
    void UpdateLights(float speed);

    float light_ambient_day = 1;
    float light_directional_day = 1;
    float light_ambient_night = 0.5f;
    float light_directional_night = 0.5f;
    float shadow_night = 0.2f;
    Color color_day;
    Color color_night;
    float transition_speed = 0.2f;
    bool rotate_shadows = false;

private:
    void OnStart() override;
    void OnUpdate() override { UpdateLights(transition_speed); }

    Ref<Light> dir_light;
    Quaternion start_rot;
};

}  // namespace Marrowvale
