#pragma once

#include "core/ui/refresh_timer.h"
#include "interface/battle/loot_panel.h"

namespace Marrowvale {

class GroupData;
class ItemEquipData;
class Sprite;
class TabFilter;

/// A weapon or a piece of armour in the colony's stock; its button hands one to the avatar.
class EquipmentLine final : public GoodsLine {
public:
    void Describe(Fields& fields) override;

    void SetLine(ItemEquipData* value);
    void OnButtonEquip();
    /// What was in that slot goes back to the stock.
    void SetEquip(int index);

    ItemEquipData* item = nullptr;
};

/// One of the avatar's slots. Its `Button` returns what is there to the stock; its child "Icon" shows it.
class EquipmentSlot final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnButtonClick();
    /// Null shows a faint `defaultIcon`.
    void ShowItem(const ItemEquipData* item);

    int index = 0;
    Sprite* defaultIcon = nullptr;

private:
    void OnCreate() override;
};

/// The armoury: the colony's armour and weapons, and the avatar's slots between them.
class EquipmentPanel final : public UIPanel, public Singleton<EquipmentPanel> {
public:
    void Describe(Fields& fields) override;

    void Show(bool instant = false) override;
    void Toggle(bool instant = false) override;
    void RefreshPanel();
    /// Fills the slots from the saved game.
    void InitPanel();

    // These change the slot's picture and the avatar, but neither the stock nor the saved game.
    void EquipItem(int index, ItemEquipData* data);
    void UnequipItem(int index) { EquipItem(index, nullptr); }
    void UnequipItemInit(int index) { UnequipItem(index); }

    void OnClickArmorTab(TabFilter* filter);
    void OnClickWeaponTab(TabFilter* filter);

    Ref<SceneObject> ArmorLinesContent;
    Ref<SceneObject> WeaponLinesContent;
    std::string ArmorTabGroup = "equip_armor";
    std::string WeaponTabGroup = "equip_weapon";
    std::vector<Ref<EquipmentSlot>> player_equipments;  // by slot
    Ref<Text> armor_total;
    std::vector<EquipmentLine*> armorLines;
    std::vector<EquipmentLine*> weaponLines;
    RefreshTimer timer;
    GroupData* armorFilter = nullptr;  // null: all
    GroupData* weaponFilter = nullptr;
    std::vector<ItemEquipData*> equips;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void FillColumn(const std::vector<EquipmentLine*>& lines, std::string_view group,
                    const GroupData* filter) const;
};

}  // namespace Marrowvale
