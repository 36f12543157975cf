#pragma once

#include "units/actions/action_basic.h"

namespace Marrowvale {

/// Rests until health or happiness, whichever it restores, is full. Hunger keeps a colonist awake.
class ActionSleep : public ActionBasic {
public:
    void Describe(Fields& fields) override;
    void StartAction(Character& character, Interactable* target) override;
    void StopAction(Character& character, Interactable* target) override;
    void UpdateAction(Character& character, Interactable* target) override;
    bool CanDoAction(const Character& character, const Interactable* target) const override;
    bool IsSleep() const override { return true; }

    // An hour.
    float health_increase = 0;
    float energy_increase = 0;
    float happy_increase = 0;
    std::string anim;
};

}  // namespace Marrowvale
