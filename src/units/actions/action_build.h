#pragma once

#include "units/actions/action_basic.h"

namespace Marrowvale {

class GroupData;

/// Raises a building site, paying for it first if need be. A builder whom the player sent stays to work
/// there.
class ActionBuild : public ActionBasic {
public:
    void Describe(Fields& fields) override;
    void StartAction(Character& character, Interactable* target) override;
    void StopAction(Character& character, Interactable* target) override;
    void UpdateAction(Character& character, Interactable* target) override;
    bool CanDoAction(const Character& character, const Interactable* target) const override;

    std::string build_anim = "build";
    GroupData* build_tool = nullptr;
};

}  // namespace Marrowvale
