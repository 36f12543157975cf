/*
 * Works a resource node piece by piece: progress towards the next piece builds up in the
 * character, and each finished one goes into its bag and off the node. When the node is empty or
 * the bag is full, ReturnLoad interrupts the work with a delivery to storage and lines up another
 * node of the same item. StopAction can take the same path when the node has run dry.
 */
#include "units/actions/action_gather.h"

#include "core/game/the_game.h"
#include "core/services/the_audio.h"
#include "platform/resource/fields.h"
#include "units/actions/action_store.h"
#include "units/character/character.h"
#include "units/colonists/colonist_attribute.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"
#include "world/production/gatherable.h"

namespace Marrowvale {

namespace {

// With more orders than this waiting, it looks for no further node.
constexpr int kMostQueued = 2;

// Null for a missing target as well as for one that is no node. CanDoAction refuses both, so the
// start and the update use the result unchecked.
Gatherable* NodeOf(const Interactable* target) {
    return target ? target->GetGatherable() : nullptr;
}

}  // namespace

void ActionGather::Describe(Fields& fields) {
    ActionBasic::Describe(fields);
    fields("storage_dist", storage_dist);
    fields("next_dist", next_dist);
    fields.Check(storage_dist >= 0, "storage_dist", "a range of 0 or more");
    fields.Check(next_dist >= 0, "next_dist", "a range of 0 or more");
}

bool ActionGather::CanDoAction(const Character& character, const Interactable* target) const {
    const Gatherable* node = NodeOf(target);
    return node && character.GetInventory() && node->CanHarvest(&character);
}

void ActionGather::StartAction(Character& character, Interactable* target) {
    const Gatherable& node = *NodeOf(target);
    character.HideTools();
    character.Animate(node.harvest_anim, true);
    character.ShowTool(node.harvest_tool);
    character.FaceToward(node.Position());
}

void ActionGather::UpdateAction(Character& character, Interactable* target) {
    Gatherable& node = *NodeOf(target);
    Inventory& bag = *character.GetInventory();
    const float skill = character.GetBonusMult(BonusType::GatherSpeed, target, node.GetItem());
    // A frame of 0.01 hours at a harvest speed of 20 and a skill of 1.5 adds 0.3, so the piece
    // comes on the fourth frame, at 1.2.
    character.AddActionProgress(TheGame::Get()->GetFrameHours() * node.harvest_speed * skill);

    if (character.GetActionProgress() > 1) {
        character.SetActionProgress(0);
        bag.AddItem(node.GetHarvestItem(), 1);
        if (ColonistAttribute* skills = AttributesOf(character))
            skills->AddXP(BonusType::GatherSpeed, 1, target);
        node.AddValue(-1);
    }
    // A successful ReturnLoad has already interrupted the unit, so Stop is left for a load that
    // can't be delivered, or for no load at all.
    if ((node.GetValue() <= 0 || bag.IsMax()) && !ReturnLoad(character, node)) character.Stop();
}

void ActionGather::StopAction(Character& character, Interactable* target) {
    DownTools(character);
    Gatherable* node = NodeOf(target);
    // Another worker may have emptied the node, so the load is sent home from here too. A unit
    // with orders waiting is left to those.
    if (node && node->GetValue() <= 0 && character.CountQueuedOrders() == 0) ReturnLoad(character, *node);
}

void ActionGather::TriggerAction(Character& /*character*/, Interactable* target, const std::string& trigger) {
    const Gatherable* node = NodeOf(target);
    if (node && trigger == "hit") TheAudio::SFX3D("harvest", node->harvest_audio, node->Position());
}

bool ActionGather::ReturnLoad(Character& character, Gatherable& node) {
    if (!CarryToStorage(character, Get<ActionStore>(), storage_dist)) return false;
    // From here on the answer is true, whether or not a next node is found: it only says that the
    // delivery was ordered.
    if (character.CountQueuedOrders() > kMostQueued) return true;
    const Gatherable* next = Gatherable::GetNearest(node.GetItem(), character.Position(), next_dist, &node);
    if (next) character.OrderNext(this, next->GetInteractable(), true);
    return true;
}

}  // namespace Marrowvale
