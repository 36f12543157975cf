/*
 * Lets a colonist use something of an item group from the global inventory after a short wait that
 * begins with the animation. CanDoAction asks for stock before the start, but the item is used
 * only when the wait ends.
 */
#include "units/actions/action_use.h"

#include "platform/resource/fields.h"
#include "units/character/character.h"
#include "units/colonists/person.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

namespace {

constexpr float kUseTime = 0.5f;

}  // namespace

void ActionUse::Describe(Fields& fields) {
    ActionBasic::Describe(fields);
    fields.Required("item_group", item_group);
    fields("item_attribute", item_attribute);
    fields("anim", anim);
}

bool ActionUse::CanDoAction(const Character& character, const Interactable* /*target*/) const {
    const Inventory* stock = Inventory::GetGlobal();
    return character.GetComponent<Person>() && stock && stock->HasItemGroup(item_group);
}

void ActionUse::StartAction(Character& character, Interactable* /*target*/) {
    // UpdateAction comes through here on every frame, so without this check each frame would begin
    // another wait while the first still ran.
    if (character.IsWaiting()) return;
    character.PlayAnim(anim);
    character.WaitFor(kUseTime, [this, &character] {
        character.GetComponent<Person>()->UseItem(Inventory::GetGlobal(), item_group, item_attribute);
        character.Stop();
    });
}

void ActionUse::UpdateAction(Character& character, Interactable* target) {
    // A colonist who was told in the middle of a strike begins once that is over.
    StartAction(character, target);
}

}  // namespace Marrowvale
