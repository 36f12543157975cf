#pragma once

#include "platform/base/signal.h"
#include "platform/scene/component.h"
#include "units/combat/destructible.h"

namespace Marrowvale {

class Character;
class EquipItem;
class ItemEquipData;
class ItemProjData;

enum class AttackType { None = 0, Melee = 5, Ranged = 10 };

/// How a unit fights: whom it may attack, its reach and damage with the best weapon it has, and the strike
/// itself. The attack action decides when.
class CharacterAttack : public Component {
public:
    void Describe(Fields& fields) override;

    bool CanAttack() const { return attack_type != AttackType::None; }
    /// Neither its own team nor its own group.
    bool CanAttack(const Destructible* target) const;
    bool IsCooldownReady() const;
    bool IsAttackTargetInRange(const Interactable* target) const;

    /// Holds the unit through windup, hit and windout. Ignored while it waits.
    void AttackStrike(Destructible* target);
    bool IsAttacking() const { return is_attacking; }
    bool IsFighting() const;

    /// The one that does most damage, of those that have something to shoot if they need it.
    ItemEquipData* GetBestWeapon() const;
    /// Its model, while that is shown.
    EquipItem* GetWeaponObject() const;
    bool HasRangedWeapon() const;
    bool IsRangedAttack() const { return HasRangedWeapon(); }
    /// The equipped ammunition for `weapon`.
    ItemProjData* GetRangedProjectile(const ItemEquipData* weapon) const;
    bool HasRangedProjectile(const ItemEquipData* weapon) const;
    Template* GetDefaultProjectile() const;
    Vector3 GetProjectileSpawnPos() const;

    float GetAttackRange() const;
    float GetTargetAttackRange(const Interactable& target) const;
    /// Before the target's armour.
    int GetAttackDamage(const Destructible* target = nullptr) const;
    /// The game's speed times the unit's bonus.
    float GetAttackSpeedMultiplier() const;
    // In real seconds; zero while the game stands still.
    float GetAttackCooldown() const { return InRealSeconds(attack_cooldown); }
    float GetAttackWindup() const;
    float GetAttackWindout() const;

    AttackTeam GetAttackGroup() const;
    GroupData* GetTeamGroup() const;

    AttackType attack_type = AttackType::Melee;
    // These two, and the projectile, hold without a weapon.
    int attack_damage = 5;
    float attack_range = 1.2f;  // beyond the target's use range
    float attack_cooldown = 1;  // seconds at speed 1, from the end of one strike to the next
    float attack_windup = 0.7f;
    float attack_windout = 0.4f;
    Template* default_projectile = nullptr;

    Signal<Destructible*> onAttack;     // a strike begins
    Signal<Destructible*> onAttackHit;  // a melee strike lands

private:
    void OnCreate() override;
    void OnUpdate() override;

    float InRealSeconds(float seconds) const;
    Routine Strike(Ref<Destructible> target);
    void DoAttackStrike(Destructible& target);
    void Shoot(Destructible& target, Template& missile, ItemProjData* ammunition);

    Ref<Character> character;
    Ref<Destructible> destruct;
    float attack_timer = 0;  // seconds at speed 1
    bool is_attacking = false;
};

}  // namespace Marrowvale
