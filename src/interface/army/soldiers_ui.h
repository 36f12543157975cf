#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Marrowvale {

class CraftData;
class CraftSlot;

/// A strip of icons that counts the colony's people: the colonists, and then the soldiers of each type.
class SoldiersUI final : public Component {
public:
    void Describe(Fields& fields) override;

    bool global = true;                 // shows the army roster
    std::string barrack_inventory_uid;  // or else this barrack's recruits
    Ref<SceneObject> grid;
    Ref<SceneObject> icon_template;  // carries a `CraftSlot`
    CraftData* colonist = nullptr;   // lends the first icon

private:
    void OnStart() override { icon_template->SetActive(false); }
    void OnUpdate() override;

    std::vector<Ref<CraftSlot>> icon_list;
};

}  // namespace Marrowvale
