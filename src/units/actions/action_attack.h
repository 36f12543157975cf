#pragma once

#include "units/actions/action_basic.h"

namespace Marrowvale {

class GroupData;

/// Strikes the target whenever the unit is ready, and gives chase when it is out of reach.
class ActionAttack : public ActionBasic {
public:
    void Describe(Fields& fields) override;
    void StartAction(Character& character, Interactable* target) override;
    void StopAction(Character& character, Interactable* target) override;
    void UpdateAction(Character& character, Interactable* target) override;
    bool CanDoAction(const Character& character, const Interactable* target) const override;
    bool IsAttack() const override { return true; }

    GroupData* weapon = nullptr;       // shown meanwhile
    GroupData* loot_gather = nullptr;  // of the nodes that a kill leaves; harvest zones fetch those
};

}  // namespace Marrowvale
