/*
 * Unloads after a short wait: StartAction turns the unit to the storage and leaves a callback that
 * moves the bag's contents, puts the tools away and stops the unit.
 */
#include "units/actions/action_store.h"

#include "units/character/character.h"
#include "world/buildings/storage.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

namespace {

constexpr float kUnloadTime = 0.2f;

}  // namespace

bool ActionStore::CanDoAction(const Character& character, const Interactable* target) const {
    const Storage* storage = target ? target->GetStorage() : nullptr;
    const Inventory* bag = character.GetInventory();
    return storage && storage->IsActive() && bag && !bag->IsEmpty();
}

void ActionStore::StartAction(Character& character, Interactable* target) {
    character.FaceToward(target->Position());
    // The storage may be gone by the end of the wait, so it is held by a Ref and checked again. In
    // that case the load stays in the bag.
    character.WaitFor(kUnloadTime, [&character, storage = Ref(target->GetStorage())] {
        if (storage && storage->GetInventory()) character.GetInventory()->Transfer(*storage->GetInventory());
        DownTools(character);
        character.Stop();
    });
}

}  // namespace Marrowvale
