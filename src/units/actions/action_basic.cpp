/*
 * Holds what actions share: their id in the data, putting tools away, and sending a unit off to
 * storage with its load.
 */
#include "units/actions/action_basic.h"

#include "core/data/mv_data.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "world/buildings/storage.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

void ActionBasic::Describe(Fields& fields) {
    DescribeId(fields, *this, id);
}

ColonistAttribute* ActionBasic::AttributesOf(const Character& character) {
    // Null for a unit that is no colonist, so callers have to test it.
    return character.GetColonist() ? character.GetColonist()->GetAttributes() : nullptr;
}

void ActionBasic::DownTools(Character& character) {
    character.StopAnimate();
    character.HideTools();
}

bool ActionBasic::CarryToStorage(Character& character, ActionBasic* deliver, float range) {
    // Happens even when there turns out to be nothing to carry.
    DownTools(character);
    const Inventory* bag = character.GetInventory();
    if (!bag || bag->IsEmpty()) return false;
    const Storage* storage = Storage::GetNearestActive(character.Position(), range);
    if (storage) character.OrderInterupt(deliver, storage->GetInteractable());
    // True only if an order was given. A missing or empty bag, or no storage within range, gives
    // false.
    return storage != nullptr;
}

}  // namespace Marrowvale
