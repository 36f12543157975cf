#pragma once

namespace Marrowvale {

enum class BonusType {
    None = 0,
    AttackValue = 10,
    AttackPercent = 11,
    ArmorValue = 12,
    ArmorPercent = 13,
    AttackSpeed = 14,
    MoveSpeed = 16,
    GatherSpeed = 20,
    FactorySpeed = 22,
    BuildSpeed = 24,
    ColonySize = 30,
    InventorySize = 32,
};

class Fields;
class GroupData;

/// The lasting bonus of a kind of unit, a skill or a piece of equipment.
struct BonusSource {
    void DescribeBonus(Fields& fields);

    BonusType bonus = BonusType::None;
    float bonus_value = 0;
    GroupData* bonus_target = nullptr;  // it counts only against members of this group; null: always
};

/// A bonus that a unit holds for a while.
struct BonusEffectData {
    BonusType type = BonusType::None;
    float value = 0;
    float duration = 0;  // game hours
};

}  // namespace Marrowvale
