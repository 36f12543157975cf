#pragma once

#include "units/actions/action_basic.h"

namespace Marrowvale {

/// Picks up a pile, brings it to storage, and comes back for the next.
class ActionTake : public ActionBasic {
public:
    void Describe(Fields& fields) override;
    void StartAction(Character& character, Interactable* target) override;
    void StopAction(Character& character, Interactable* target) override;
    bool CanDoAction(const Character& character, const Interactable* target) const override;

    ActionBasic* action_return = nullptr;  // what it does at the storage

private:
    void ReturnLoad(Character& character);
};

}  // namespace Marrowvale
