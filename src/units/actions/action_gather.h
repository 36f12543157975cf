#pragma once

#include "units/actions/action_basic.h"

namespace Marrowvale {

class Gatherable;

/// Fills the unit's bag from a resource node, stores the load, and goes on to the next node of the kind.
class ActionGather : public ActionBasic {
public:
    void Describe(Fields& fields) override;
    void StartAction(Character& character, Interactable* target) override;
    void StopAction(Character& character, Interactable* target) override;
    void UpdateAction(Character& character, Interactable* target) override;
    void TriggerAction(Character& character, Interactable* target, const std::string& trigger) override;
    bool CanDoAction(const Character& character, const Interactable* target) const override;

    float storage_dist = kStorageRange;
    float next_dist = kNextRange;

private:
    bool ReturnLoad(Character& character, Gatherable& node);
};

}  // namespace Marrowvale
