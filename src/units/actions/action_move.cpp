#include "units/actions/action_move.h"

#include "units/character/character.h"

namespace Marrowvale {

bool ActionMove::CanDoAction(const Character& /*character*/, const Interactable* target) const {
    return target != nullptr;
}

void ActionMove::StartAction(Character& character, Interactable* target) {
    character.MoveToTarget(target);
    // Arriving would start this action again, and so on for ever.
    if (character.HasReachedTarget()) character.Stop();
}

void ActionMove::UpdateAction(Character& character, Interactable* /*target*/) {
    if (character.HasReachedTarget()) character.StopAction();
}

}  // namespace Marrowvale
