#pragma once

#include "core/data/attribute_type.h"
#include "units/actions/action_basic.h"

namespace Marrowvale {

class GroupData;

/// A colonist eats, drinks or takes medicine from the colony's stock.
class ActionUse : public ActionBasic {
public:
    void Describe(Fields& fields) override;
    void StartAction(Character& character, Interactable* target) override;
    void UpdateAction(Character& character, Interactable* target) override;
    bool CanDoAction(const Character& character, const Interactable* target) const override;

    GroupData* item_group = nullptr;
    AttributeType item_attribute = AttributeType::None;  // it picks the item that does most for this
    std::string anim;
};

}  // namespace Marrowvale
