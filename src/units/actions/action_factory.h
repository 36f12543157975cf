#pragma once

#include "units/actions/action_basic.h"

namespace Marrowvale {

/// Works at a workshop. Where that keeps its own goods, the worker carries each full load to storage.
class ActionFactory : public ActionBasic {
public:
    void Describe(Fields& fields) override;
    void StartAction(Character& character, Interactable* target) override;
    void StopAction(Character& character, Interactable* target) override;
    void UpdateAction(Character& character, Interactable* target) override;
    bool CanDoAction(const Character& character, const Interactable* target) const override;

    std::string work_anim = "work";
};

}  // namespace Marrowvale
