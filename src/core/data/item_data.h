#pragma once

#include <map>

#include "core/data/attribute_type.h"
#include "core/data/bonus.h"
#include "core/data/craft_data.h"

namespace Marrowvale {

enum class ItemType { Default = 0, Equipment = 10, Consumable = 20, Projectile = 30 };

enum class EquipType { Equip = 0, WeaponMelee = 5, WeaponRanged = 10 };

enum class EquipSlot {
    None = 0,
    Hand = 5,
    Head = 10,
    Body = 20,
    Leg = 25,
    Feet = 30,
    Arm = 35,
    Ammo = 40,
    Bow = 50,
    Throw = 60,
    Cape = 65,
    Horse = 70,
};

/// A good: something that lies in a stock and is counted.
class ItemData : public Catalogued<ItemData, CraftData> {
public:
    static constexpr bool kSorted = true;

    /// The items whose first group has that id.
    static std::vector<ItemData*> GetByGroup(std::string_view group_id);

    void Describe(Fields& fields) override;
    virtual ItemType Type() const { return ItemType::Default; }
    /// How many fit into that much room.
    int GetQuantity(int cargo) const { return cargo / std::max(cargo_size, 1); }

    static inline std::vector<ItemData*>& ilist = GetAll();

    int priority = 0;  // among the items of a group, when a stock picks or pays with one
    int cargo_size = 1;
    int trade_cost = 1;
    float CityPosibility = 1;  // the chance that a city's market has it
};

/// A tool, a weapon or a piece of armour.
class ItemEquipData : public ItemData, public BonusSource {
public:
    static ItemEquipData* Get(std::string_view id);

    void Describe(Fields& fields) override;
    ItemType Type() const override { return ItemType::Equipment; }
    bool IsWeapon() const { return equip_type == EquipType::WeaponMelee || IsRanged(); }
    bool IsRanged() const { return equip_type == EquipType::WeaponRanged; }

    EquipType equip_type = EquipType::Equip;
    EquipSlot equip_slot = EquipSlot::None;
    int armor = 0;
    int attack_damage = 0;
    float attack_range = 1;
    GroupData* projectile_group = nullptr;   // the ammunition it fires
    Template* projectile_default = nullptr;  // what it fires without any
    Template* equip_template = nullptr;      // shown on whoever wears it
};

/// Ammunition.
class ItemProjData : public ItemEquipData {
public:
    static ItemProjData* Get(std::string_view id);

    void Describe(Fields& fields) override;
    ItemType Type() const override { return ItemType::Projectile; }

    int damage_bonus = 0;
    int equip_stack = 10;
    Template* projectile_template = nullptr;
};

/// Food, drink, medicine: an item that changes needs when it is used up.
class ItemUseData : public ItemData {
public:
    static ItemUseData* Get(std::string_view id);

    void Describe(Fields& fields) override;
    void OnLoad() override;
    ItemType Type() const override { return ItemType::Consumable; }
    int GetUseValue(AttributeType type) const;

    int health = 0;
    int energy = 0;
    int hunger = 0;
    int thirst = 0;
    int happiness = 0;
    int gift = 0;
    int eat_priority = 100;
    int health_priority = 100;
    std::map<AttributeType, int> pritroty_dic;
};

/// A technology on offer, made during play in the likeness of an item.
class ItemTechData : public ItemData {
public:
    explicit ItemTechData(const ItemData& item) : ItemData(item) { CityPosibility = 1; }

    TechData* tech = nullptr;
};

struct LootItemData {
    ItemData* item = nullptr;
    float probability = 0;
};

/// Content writes the table as {wood: 0.2, stone: 0.3}.
void ReadValue(const Node& node, std::vector<LootItemData>& items, Fields& fields);

/// A table of chances that need not add up to one.
class LootData : public MVData {
public:
    void Describe(Fields& fields) override;
    /// Null when the draw falls past the last entry.
    ItemData* GetRandomItem() const;

    std::vector<LootItemData> items;
};

}  // namespace Marrowvale
