/*
 * Maps the fields of a weapon and its sling to their names and checks their ranges, and finds out
 * a template's holster by building a sample of it.
 */
#include "army/creature/weapon.h"

#include "platform/audio/audio_clip.h"
#include "platform/resource/fields.h"
#include "platform/resource/object_builder.h"
#include "platform/resource/template.h"
#include "platform/ui/sprite.h"

namespace Marrowvale {

void Sling::Describe(Fields& fields) {
    fields("bone", bone);
    fields("position", position);
    fields("rotation", rotation);
}

int Weapon::HolsterOf(Template& source) {
    // The sample lives only until the return. Inactive children are searched as well, so a weapon
    // that is switched off still counts.
    const std::unique_ptr<SceneObject> sample = ObjectBuilder::Build(source.Blueprint());
    const Weapon* weapon = sample->GetComponentInChildren<Weapon>(Inactive::Include);
    return weapon ? weapon->holster : 0;
}

void Weapon::Describe(Fields& fields) {
    DamageDealer::Describe(fields);
    fields("holster", holster);
    fields("image", image);
    fields("motion", motion);
    fields("reach", reach);
    fields("windup", windup);
    fields("cooldown", cooldown);
    fields("against_cavalry", against_cavalry);
    fields("afoot", afoot);
    fields("halts_horses", halts_horses);
    fields("left_handed", left_handed);
    fields("sling", sling);
    fields("use_sound", use_sound);
    fields("missile", missile);
    fields("ammo", ammo);
    fields("missile_speed", missile_speed);
    fields("scatter", scatter);
    // The id less one serves as an index into the manager's four holsters, so 0 or 5 would point
    // outside them.
    fields.Check(holster >= 1 && holster <= Holster::kCount, "holster", "a holster from 1 to 4");
    fields.Check(missile_speed > 0, "missile_speed", "a speed above 0");
}

}  // namespace Marrowvale
