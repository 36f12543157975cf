/*
 * Eases a light toward a dim level from hour 17 to 20 and toward full from 4 to 7. At other hours
 * it is left alone, so the level reached at dusk lasts through the night.
 */
#include "world/objects/light_control.h"

#include "core/save/save_data.h"
#include "platform/render/light.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"

namespace Marrowvale {

namespace {

struct Twilight {
    float first_hour;
    float last_hour;
    float intensity;
};

constexpr Twilight kTwilights[] = {{17, 20, 0.25f}, {4, 7, 1}};
constexpr float kFadeRate = 0.08f;  // the share of the difference that goes in a second

}  // namespace

void LightControl::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("light", light);
}

void LightControl::OnUpdate() {
    if (!light || !SaveData::Get()) return;
    const float hour = SaveData::Get()->day_time;
    for (const Twilight& twilight : kTwilights) {
        // Each step takes a share of what remains, so the fade slows as it nears its goal: from 1
        // toward 0.25, the first second removes about 0.06. The clamp keeps a long frame from
        // overshooting.
        if (hour >= twilight.first_hour && hour <= twilight.last_hour)
            light->intensity = Lerp(light->intensity, twilight.intensity, Clamp01(kFadeRate * Time::Delta()));
    }
}

}  // namespace Marrowvale
