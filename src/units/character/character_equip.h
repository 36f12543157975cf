#pragma once

#include <span>

#include "core/save/save_map.h"
#include "units/character/equip_item.h"

namespace Marrowvale {

class Animator;
class AttachFX;
class Interactable;
class Inventory;
class UniqueID;
struct InventoryData;

/// What a unit wears and wields, kept in the saved game as an inventory of its own. It shows those items,
/// the tool that the running action wants, and the load that the unit carries.
class CharacterEquip : public Component {
public:
    using Model = Marrowvale::EquipItem;

    void Describe(Fields& fields) override;

    /// Takes one from the inventory, or a stack of ammunition; what was in its slot goes there instead.
    void EquipItem(Inventory* source, ItemEquipData* item);
    void UnequipItem(Inventory* destination, ItemEquipData* item);
    void UnequipItem(Inventory* destination, EquipSlot slot) {
        UnequipItem(destination, GetEquippedItem(slot));
    }
    // The same with the unit's own bag.
    void EquipItem(ItemEquipData* item) { EquipItem(inventory, item); }
    void UnequipItem(ItemEquipData* item) { UnequipItem(inventory, item); }
    void UnequipItem(EquipSlot slot) { UnequipItem(inventory, slot); }

    ItemEquipData* GetEquippedItem(EquipSlot slot) const;
    ItemEquipData* GetEquippedItem(const GroupData* group) const;
    std::vector<ItemSet> GetEquippedItems() const;
    /// The default items, then the equipped ones. Good until the equipment changes.
    const std::vector<ItemEquipData*>& GetItems() const;
    ItemEquipData* GetDefaultItem(const GroupData* group) const;
    bool HasEquip(const GroupData* group) const { return GetEquippedItem(group) != nullptr; }
    bool HasEquippedItem(const ItemData* item) const;

    // Default items count in these, shown or not.
    float GetEquipBonus(BonusType bonus, const Interactable* target = nullptr,
                        const CraftData* itarget = nullptr) const;
    int GetEquipAttackBonus() const;
    int GetEquipArmorBonus() const;

    void ShowTool(GroupData* tool);
    void HideTool(GroupData* tool);
    void HideTools();
    bool IsToolVisible(const GroupData* group) const;
    const std::vector<GroupData*>& GetActiveTools() const { return active_tools; }

    EquipAttach* GetEquipAttachment(EquipSlot slot) const;
    Model* GetEquipItemObject(EquipSlot slot) const;
    AttachFX* GetAttachFX(std::string_view id) const;

    /// Empty without a uid.
    const std::string& GetEquipUID() const;
    InventoryData& EquipData() const;

    std::vector<ItemEquipData*> starting_items;  // a new unit equips these from its bag
    std::vector<ItemEquipData*> default_items;   // always to hand, and shown only for the work they suit

private:
    struct VisibleItem {
        ItemEquipData* item;
        Ref<Model> model;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::span<ItemEquipData* const> Equipped() const;
    std::vector<ItemEquipData*> ChooseShownItems() const;
    void RefreshModels();
    void AddVisibleItem(ItemEquipData& item);
    void RefreshLoad();

    Ref<Character> character;
    Ref<Inventory> inventory;
    Ref<UniqueID> uid;
    Ref<Animator> animator;
    Ref<AttachFX> carry_mesh;
    std::vector<Ref<EquipAttach>> equip_attachments;
    std::vector<Ref<AttachFX>> attachments_fx;
    std::vector<VisibleItem> visible_items;
    std::vector<GroupData*> active_tools;
    bool carrying = false;

    // The definitions behind the record, checked against it at each use.
    mutable std::vector<ItemEquipData*> items;
    mutable std::vector<std::string> listed_ids;
    mutable std::size_t listed_defaults = 0;
    mutable bool models_stale = true;
    mutable std::string equip_uid;
    LookupHint record_hint;
};

}  // namespace Marrowvale
