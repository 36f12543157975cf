/*
 * Moves a soldier's needs on by the game hours of each frame, then applies depletion, lets him eat
 * and hands on the health that results. One who has marched out skips all that and is taken from
 * the scene.
 */
#include "army/soldiers/soldier_attribute.h"

#include "army/soldiers/soldier.h"
#include "core/data/attribute_data.h"
#include "core/game/the_game.h"
#include "units/character/character.h"
#include "units/combat/destructible.h"

namespace Marrowvale {

void SoldierAttribute::OnCreate() {
    Needs::OnCreate();
    soldier = GetComponent<Soldier>();
}

void SoldierAttribute::OnUpdate() {
    const TheGame& game = *TheGame::Get();
    if (game.IsPaused() || character->IsDead()) return;
    if (soldier->HasMarchedOut()) return SlipAway();

    AttributeStore& values = Store();
    const float hours = game.GetFrameHours();
    for (const AttributeData* need : attributes) {
        // Health has no hourly drift here; it changes through depletion and meals below.
        if (need->type != AttributeType::Health)
            values.AddAttributeValue(need->type, hours * need->value_per_hour, need->max_value);
    }
    ApplyDepletion(values, hours);
    if (!character->IsWaiting()) EatIfHungry(values, false);
    // Read last, so that this frame's depletion and any meal both count before he can die of it.
    ApplyHealth(values.GetAttributeValue(AttributeType::Health));
}

// To the scene it is a death, but nobody should hear one, and no last meal may undo it.
void SoldierAttribute::SlipAway() {
    if (destruct) {
        destruct->death_sound = nullptr;
        destruct->death_fx = nullptr;
    }
    ApplyHealth(0);
}

}  // namespace Marrowvale
