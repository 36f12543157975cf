/*
 * Spawns a number from the template in the shared assets, turns it with the camera every frame and
 * destroys it after `duration` seconds. The `int` overloads pass through the text one, so they too
 * return null without a template.
 */
#include "core/services/effects/float_number_fx.h"

#include "core/data/settings_data.h"
#include "core/services/the_camera.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"

namespace Marrowvale {
namespace {

constexpr float kScatter = 2;

Quaternion AwayFromCamera(Vector3 pos) {
    // The forward axis points from the camera to the number, not back. Without a camera the
    // rotation is the identity.
    return TheCamera::Get() ? Quaternion::LookRotation(pos - TheCamera::Get()->Position()) : Quaternion{};
}

}  // namespace

FloatNumberFX* FloatNumberFX::Create(std::string_view value, Vector3 pos) {
    const AssetData* assets = AssetData::Get();
    if (!assets || !assets->float_number) return nullptr;
    SceneObject& object = Scene::Instantiate(*assets->float_number, RandomPos(pos), AwayFromCamera(pos));
    auto* effect = object.GetComponent<FloatNumberFX>();
    if (effect) effect->number->SetText(value);
    return effect;
}

FloatNumberFX* FloatNumberFX::Create(int value, Vector3 pos) {
    return Create(std::to_string(value), pos);
}

FloatNumberFX* FloatNumberFX::Create(int value, Vector3 pos, Color color) {
    FloatNumberFX* effect = Create(value, pos);
    if (effect) effect->number->color = color;
    return effect;
}

Vector3 FloatNumberFX::RandomPos(Vector3 pos) {
    const auto offset = [] { return Random::ForShow().Range(-kScatter, kScatter); };
    // Three separate draws fill a cube, not a sphere: a number asked for at height 1 appears
    // between -1 and 3.
    return pos + Vector3{offset(), offset(), offset()};
}

void FloatNumberFX::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("number", number);
    fields("duration", duration);
}

void FloatNumberFX::OnStart() {
    Object().Destroy(duration);
}

void FloatNumberFX::OnUpdate() {
    Object().SetRotation(AwayFromCamera(Position()));
}

}  // namespace Marrowvale
