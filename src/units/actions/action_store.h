#pragma once

#include "units/actions/action_basic.h"

namespace Marrowvale {

/// Empties the unit's bag into a storage.
class ActionStore : public ActionBasic {
public:
    void StartAction(Character& character, Interactable* target) override;
    bool CanDoAction(const Character& character, const Interactable* target) const override;
};

}  // namespace Marrowvale
