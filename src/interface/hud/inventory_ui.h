#pragma once

#include "core/data/sets.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class CraftSlot;
class Text;

/// The strip that shows what the colony holds, the most important goods first, and how many people it has.
class InventoryUI final : public Component {
public:
    void Describe(Fields& fields) override;

    bool global = true;
    std::string inventory_uid;  // shown instead when it is not `global`
    Ref<SceneObject> grid;
    Ref<SceneObject> icon_template;  // carries a `CraftSlot`
    Ref<Text> soldier_sum;
    Ref<Text> colonist_sum;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowGoods(std::vector<ItemSet> goods);

    std::vector<Ref<CraftSlot>> icon_list;
    std::vector<ItemSet> shown;  // in the order of the stock
};

}  // namespace Marrowvale
