#pragma once

#include "units/actions/action_basic.h"
#include "units/character/character.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

// What a character is doing, in any record with an `action`, a `target` and a `tpos`.

inline constexpr float kTaskSaveInterval = 0.5f;  // seconds

template <class Record>
void SaveTask(const Character& character, Record& record) {
    const ActionBasic* action = character.GetAction();
    if (action && action == character.GetCurrentAction() && !action->IsResumed()) action = nullptr;
    const Interactable* target = character.GetActionTarget();
    record.action = action ? std::string_view(action->id) : "";
    record.target = target ? std::string_view(target->UID()) : "";
    record.tpos = character.GetMoveTargetPos();
}

template <class Record>
void ResumeTask(Character& character, const Record& record) {
    constexpr float kArrived = 0.5f;
    if (!record.action.empty()) {
        // An empty uid would find the first object that has none.
        Interactable* target = record.target.empty() ? nullptr : Interactable::Get(record.target);
        character.Order(ActionBasic::Get(record.action), target, false);
    } else if (character.IsIdle() && Distance(character.Position(), record.tpos) > kArrived) {
        character.MoveTo(record.tpos);
    }
}

}  // namespace Marrowvale
