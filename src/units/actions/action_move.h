#pragma once

#include "units/actions/action_basic.h"

namespace Marrowvale {

/// Only walks up to the target.
class ActionMove : public ActionBasic {
public:
    void StartAction(Character& character, Interactable* target) override;
    void UpdateAction(Character& character, Interactable* target) override;
    bool CanDoAction(const Character& character, const Interactable* target) const override;
};

}  // namespace Marrowvale
