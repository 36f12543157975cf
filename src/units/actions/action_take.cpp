/*
 * Takes a pile from the ground after a short pause, then sends the unit off with it. The callback
 * left by StartAction runs PickUp, which moves what fits and removes an emptied pile, and then
 * ReturnLoad, which orders the delivery and puts a nearby pile after it. Another unit may empty
 * the pile during the pause, so it is checked again before it is touched.
 */
#include "units/actions/action_take.h"

#include "platform/resource/fields.h"
#include "units/character/character.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

constexpr float kPickUpTime = 1;

/// Moves as many into the bag as fit, and gives the number that is left.
int TakeWhatFits(Inventory& bag, const ItemData* item, int quantity) {
    // The lower bound keeps an overfull bag from taking a negative number. With room for 3 and a
    // pile of 5, 3 go in and 2 are left.
    const int taken = Clamp(bag.CountAvailableCargo(), 0, quantity);
    bag.AddItem(item, taken);
    return quantity - taken;
}

void PickUp(Item& pile, Inventory& bag) {
    if (pile.is_colonist_loot) {
        // Each stack gets the room that those before it have left, so the first ones may fill the
        // bag.
        for (ItemSet& stack : pile.items) stack.quantity = TakeWhatFits(bag, stack.item, stack.quantity);
        std::erase_if(pile.items, [](const ItemSet& stack) { return stack.quantity <= 0; });
        if (pile.items.empty()) pile.Kill();
    } else {
        pile.SetQuantity(TakeWhatFits(bag, pile.data, pile.quantity));
        if (pile.quantity <= 0) pile.Kill();
    }
}

/// An emptied pile lingers until the end of the frame.
bool IsLying(const Item& pile) {
    return !pile.Object().IsBeingDestroyed() && !(pile.GetSelectable() && pile.GetSelectable()->IsRemoved());
}

}  // namespace

void ActionTake::Describe(Fields& fields) {
    ActionBasic::Describe(fields);
    fields("action_return", action_return);
}

bool ActionTake::CanDoAction(const Character& character, const Interactable* target) const {
    const Inventory* bag = character.GetInventory();
    return target && bag && !bag->IsMax() && target->GetComponent<Item>();
}

void ActionTake::StartAction(Character& character, Interactable* target) {
    character.PlayAnim("take");
    character.FaceToward(target->Position());
    character.WaitFor(kPickUpTime, [this, &character, pile = Ref(target->GetComponent<Item>())] {
        if (pile && IsLying(*pile)) PickUp(*pile, *character.GetInventory());
        ReturnLoad(character);
    });
}

void ActionTake::StopAction(Character& character, Interactable* /*target*/) {
    DownTools(character);
}

void ActionTake::ReturnLoad(Character& character) {
    // Stop comes first, so that it ends the pick-up and not the delivery ordered below.
    character.Stop();
    if (!CarryToStorage(character, action_return) || character.CountQueuedOrders() > 0) return;
    // IsLying passes over a pile that was emptied just now and may still be listed. One that
    // didn't fit whole can be chosen again.
    const Item* next = FindNearest(Item::GetAll(), character.Position(), kNextRange, IsLying);
    if (next) character.OrderNext(this, next->GetInteractable());
}

}  // namespace Marrowvale
