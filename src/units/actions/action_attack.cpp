/*
 * Makes a unit fight: it takes up the weapon and faces the target, strikes whenever the cooldown
 * allows, and puts everything away when stopped.
 */
#include "units/actions/action_attack.h"

#include "core/data/group_data.h"
#include "platform/resource/fields.h"
#include "units/character/character.h"
#include "units/character/character_attack.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

void ActionAttack::Describe(Fields& fields) {
    ActionBasic::Describe(fields);
    fields("weapon", weapon);
    fields("loot_gather", loot_gather);
}

bool ActionAttack::CanDoAction(const Character& character, const Interactable* target) const {
    // `UpdateAction` uses the attack component without a test, so this must have held for the
    // unit.
    return target && character.GetAttack() && character.GetAttack()->CanAttack(target->GetDestructible());
}

void ActionAttack::StartAction(Character& character, Interactable* target) {
    character.HideTools();
    character.ShowTool(weapon);
    character.FaceToward(target->Position());
}

void ActionAttack::UpdateAction(Character& character, Interactable* target) {
    CharacterAttack& attack = *character.GetAttack();
    // Range is looked at only once the cooldown is over, so a target that slips away is not
    // followed before then.
    if (!attack.IsCooldownReady()) return;
    if (attack.IsAttackTargetInRange(target)) {
        attack.AttackStrike(target->GetDestructible());
    } else {
        // The running action ends first, then the same attack is ordered anew on the same target,
        // to bring the unit back into reach.
        character.StopAction();
        character.OrderInterupt(Get<ActionAttack>(), target);
    }
}

void ActionAttack::StopAction(Character& character, Interactable* /*target*/) {
    DownTools(character);
}

}  // namespace Marrowvale
