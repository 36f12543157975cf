#pragma once

#include "platform/math/color.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

enum class LightType {
    Directional,  // the sun, or the moon: it shines along its object's forward axis
    Point,        // a lamp or fire: a pool of light on the ground that shows as the day fades
};

/// A source of light. The first enabled directional one lights the scene and casts its shadows.
class Light : public Component, public Registered<Light> {
public:
    static Light* Sun();

    void Describe(Fields& fields) override;

    LightType type = LightType::Directional;
    Color color;  // white is a warm daylight
    float intensity = 1;
    float shadow_strength = 1;
    float range = 6;  // of a point light
};

/// The air of a scene: ambient light, sky and haze. A scene without one gets these defaults.
///
/// The colours are those of the day. As `ambient_intensity` falls from 1 to 0.5 they give way to the blue of
/// night, and glowing parts of models light up.
class Atmosphere : public Component, public Singleton<Atmosphere> {
public:
    void Describe(Fields& fields) override;

    /// 0 by day, 1 at night.
    float Darkness() const;

    float ambient_intensity = 1;
    Color ambient_sky = Color::Hex(0xBFBCE2);     // falls on what faces up
    Color ambient_ground = Color::Hex(0xCFAE8E);  // thrown back by the sand
    Color zenith = Color::Hex(0x4E9BDC);
    Color horizon = Color::Hex(0xF4E2C0);  // also the colour of the haze
    float haze_start = 45;
    float haze_end = 260;  // nothing is drawn beyond it
    float wind = 1;
};

}  // namespace Marrowvale
