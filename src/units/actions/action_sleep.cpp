/*
 * Feeds rest into a colonist's attributes by the hour and ends it when health or happiness is
 * full. CanDoAction is asked on every frame, so a colonist whose hunger is depleted in mid-sleep
 * is woken too. A unit without colonist attributes may always sleep, but it gains nothing and
 * rests until something else stops it.
 */
#include "units/actions/action_sleep.h"

#include "core/game/the_game.h"
#include "platform/resource/fields.h"
#include "units/character/character.h"
#include "units/colonists/colonist_attribute.h"

namespace Marrowvale {

void ActionSleep::Describe(Fields& fields) {
    ActionBasic::Describe(fields);
    fields("health_increase", health_increase);
    fields("energy_increase", energy_increase);
    fields("happy_increase", happy_increase);
    fields("anim", anim);
}

bool ActionSleep::CanDoAction(const Character& character, const Interactable* /*target*/) const {
    const ColonistAttribute* needs = AttributesOf(character);
    return !needs || !needs->IsDepleted(AttributeType::Hunger);
}

void ActionSleep::StartAction(Character& character, Interactable* /*target*/) {
    character.Animate(anim, true);
}

void ActionSleep::UpdateAction(Character& character, Interactable* /*target*/) {
    ColonistAttribute* needs = AttributesOf(character);
    if (!needs) return;
    const float hours = TheGame::Get()->GetFrameHours();
    // With an increase of 10, a frame of 0.05 hours gives 0.5.
    needs->AddAttribute(AttributeType::Health, health_increase * hours);
    needs->AddAttribute(AttributeType::Energy, energy_increase * hours);
    needs->AddAttribute(AttributeType::Happiness, happy_increase * hours);

    // An attribute that this sleep doesn't raise can't end it. Otherwise a colonist in full health
    // would get up at once from a sleep that restores only happiness.
    const auto restored = [needs](AttributeType type, float increase) {
        return increase > 0 && needs->GetAttributeValue(type) >= needs->GetAttributeMax(type);
    };
    if (restored(AttributeType::Health, health_increase) ||
        restored(AttributeType::Happiness, happy_increase)) {
        character.StopAction();
    }
}

void ActionSleep::StopAction(Character& character, Interactable* /*target*/) {
    // Not just switched off: a unit that still held the animation would hide its load.
    character.StopAnimate();
}

}  // namespace Marrowvale
