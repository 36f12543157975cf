#pragma once

#include <array>
#include <optional>

#include "platform/scene/registered.h"

namespace Marrowvale {

class Creature;
class ItemEquipData;
class Mount;
class Template;

/// What the avatar carries in his eleven slots, and the sight and effect of it: weapons go to his holsters,
/// armour onto his figure, and a horse waits beside him. An item's weapon is the template
/// `battle/weapons/<its id>`, and its mount `battle/mounts/<its id>`.
class AvatarInventory final : public Component, public Singleton<AvatarInventory> {
public:
    static constexpr int kSlots = 11;

    /// Nothing for an item that he cannot use.
    static std::optional<int> SlotOf(const ItemEquipData& item);
    /// What the current game has in that slot. An id that names no equipment counts as nothing.
    static ItemEquipData* SavedItem(int index);

    void Describe(Fields& fields) override;

    ItemEquipData* ItemAt(int index) const;
    /// Null empties the slot. While he is switched off, the change shows when he next appears.
    void SetItem(int index, ItemEquipData* item);
    Mount* GetMount() const { return mount; }

    std::vector<ItemEquipData*> kit;  // when there is one, he carries it in place of the saved equipment
    Template* sidearm = nullptr;      // for the first holster while its slot is empty

private:
    struct Slot {
        ItemEquipData* item = nullptr;
        bool shown = false;
        std::vector<Ref<SceneObject>> pieces;
    };

    void OnCreate() override;
    void OnEnable() override { SetUpdating(true); }
    void OnUpdate() override;

    void Arm(int index);
    void Wear(Slot& slot);
    void Saddle(const ItemEquipData* item);
    void CountBenefits();

    Creature* creature = nullptr;
    std::array<Slot, kSlots> slots;
    Ref<Mount> mount;
    float bare_armor = 0;
};

}  // namespace Marrowvale
