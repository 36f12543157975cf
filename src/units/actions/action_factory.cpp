/*
 * Drives a workshop's production from the worker beside it: each frame hands the worker's speed to
 * the factory and earns a colonist experience. Where the factory has an inventory of its own,
 * goods gather there until they amount to a full bag, and then a delivery by ActionStore
 * interrupts the work.
 */
#include "units/actions/action_factory.h"

#include "core/game/the_game.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "units/actions/action_store.h"
#include "units/character/character.h"
#include "units/colonists/colonist_attribute.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"
#include "world/production/factory.h"

namespace Marrowvale {

void ActionFactory::Describe(Fields& fields) {
    ActionBasic::Describe(fields);
    fields("work_anim", work_anim);
}

bool ActionFactory::CanDoAction(const Character& character, const Interactable* target) const {
    return target && target->GetFactory() && character.GetInventory() && target->GetFactory()->CanProduce();
}

void ActionFactory::StartAction(Character& character, Interactable* target) {
    character.FaceToward(target->Position());
    character.Animate(work_anim, true);
}

void ActionFactory::UpdateAction(Character& character, Interactable* target) {
    Factory& factory = *target->GetFactory();
    const CraftData* recipe = factory.GetSelected();
    const float speed =
        TheGame::Get()->game_speed_per_sec * character.GetBonusMult(BonusType::FactorySpeed, target, recipe);
    factory.AddWorkerProgress(speed);
    if (ColonistAttribute* skills = AttributesOf(character)) {
        // GetProductionSpeed gives a rate, so the frame's length turns it into this frame's share
        // of experience.
        skills->AddXP(BonusType::FactorySpeed, factory.GetProductionSpeed(speed) * Time::Delta(), target,
                      recipe);
    }

    Inventory* goods = factory.GetInventory();
    Inventory& bag = *character.GetInventory();
    // Goods in the global stock need no carrying. Otherwise the worker waits for a full load: with
    // a bag of 10, a cargo of 9 stays and one of 10 is moved.
    if (!goods || goods->global || goods->GetCargo() < bag.GetCargoMax()) return;
    goods->Transfer(bag);
    if (!CarryToStorage(character, Get<ActionStore>())) character.Stop();
}

void ActionFactory::StopAction(Character& character, Interactable* /*target*/) {
    character.StopAnimate();
}

}  // namespace Marrowvale
