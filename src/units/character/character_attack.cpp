/*
 * Carries out a unit's strikes and works out the range, damage and timing they use. AttackStrike
 * starts a routine that holds the unit, waits for the windup, hits or shoots, waits for the
 * windout and lets the unit go. Range, damage and missile all depend on GetBestWeapon, which
 * chooses anew at each call, so a change of equipment or ammunition counts at once, even in the
 * middle of a strike.
 */
#include "units/character/character_attack.h"

#include "core/game/the_game.h"
#include "core/save/inventory_data.h"
#include "platform/anim/bone_attachment.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/time.h"
#include "units/actions/action_basic.h"
#include "units/character/character.h"
#include "units/character/character_equip.h"
#include "units/combat/projectile.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

namespace {

// Times and speeds up to this count as zero, which also keeps InRealSeconds from dividing by zero.
constexpr float kNoTime = 0.001f;
// Negative, so that IsCooldownReady stays false until the blow has fallen, given a positive speed
// multiplier and a cooldown of zero or more.
constexpr float kTimerDuringStrike = -10;

}  // namespace

void CharacterAttack::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("attack_type", attack_type);
    fields("attack_damage", attack_damage);
    fields("attack_range", attack_range);
    fields("attack_cooldown", attack_cooldown);
    fields("attack_windup", attack_windup);
    fields("attack_windout", attack_windout);
    fields("default_projectile", default_projectile);
    fields("onAttack", onAttack);
    fields("onAttackHit", onAttackHit);
}

void CharacterAttack::OnCreate() {
    character = GetComponent<Character>();
    destruct = GetComponent<Destructible>();
}

void CharacterAttack::OnUpdate() {
    const TheGame& game = *TheGame::Get();
    if (game.IsPaused() || character->IsDead() || character->IsWaiting()) return;
    attack_timer += game.speed_multiplier * Time::Delta();
}

bool CharacterAttack::CanAttack(const Destructible* target) const {
    if (!target || !target->CanBeAttacked() || target->target_team == GetAttackGroup()) return false;
    // A target without a group passes, even when the attacker has none either.
    return !target->target_group || target->target_group != GetTeamGroup();
}

AttackTeam CharacterAttack::GetAttackGroup() const {
    // A unit without a Destructible has no team, so CantBeAttacked takes its place in the
    // comparison.
    return destruct ? destruct->target_team : AttackTeam::CantBeAttacked;
}

GroupData* CharacterAttack::GetTeamGroup() const {
    return destruct ? destruct->target_group : nullptr;
}

// With a cooldown of 1 and a bonus of 0.25, the unit is ready once the timer passes 0.8.
bool CharacterAttack::IsCooldownReady() const {
    // The timer already runs at the game's speed.
    return attack_timer * character->GetBonusMult(BonusType::AttackSpeed) > attack_cooldown;
}

bool CharacterAttack::IsAttackTargetInRange(const Interactable* target) const {
    return target && Distance(target->Position(), Position()) < GetTargetAttackRange(*target);
}

bool CharacterAttack::IsFighting() const {
    const ActionBasic* action = character->GetCurrentAction();
    return is_attacking || (action && action->IsAttack());
}

void CharacterAttack::AttackStrike(Destructible* target) {
    // Cooldown, range and team are not checked here and are up to the caller. Since a strike makes
    // the unit wait, the test for waiting also keeps a second strike from starting during the
    // first.
    if (!target || character->IsWaiting() || !CanAttack()) return;
    attack_timer = kTimerDuringStrike;
    StartRoutine(Strike(target));
}

Routine CharacterAttack::Strike(Ref<Destructible> target) {
    character->Wait();
    is_attacking = true;
    onAttack.Emit(target);
    character->FaceToward(target->Position());
    co_await Wait::Seconds(GetAttackWindup());

    // The target may be gone after the windup. The strike then hits nothing but still runs to its
    // end, because the unit is released only there.
    if (target) DoAttackStrike(*target);
    // OnUpdate leaves the timer alone while the unit waits, so the cooldown really begins to count
    // after the windout.
    attack_timer = 0;
    co_await Wait::Seconds(GetAttackWindout());

    character->StopWait();
    is_attacking = false;
}

void CharacterAttack::DoAttackStrike(Destructible& target) {
    // Equipped ammunition decides the missile. Without any it is the weapon's default, or the
    // unit's own default when there is no weapon. If that gives no missile either, the strike is a
    // melee one.
    ItemProjData* ammunition = GetRangedProjectile(GetBestWeapon());
    Template* missile = ammunition ? ammunition->projectile_template : GetDefaultProjectile();
    if (missile && (attack_type == AttackType::Ranged || HasRangedWeapon())) {
        Shoot(target, *missile, ammunition);
    } else if (IsAttackTargetInRange(target.GetInteractable())) {
        // Range is measured again because the target may have moved during the windup. A shot is
        // launched without this test.
        target.TakeDamage(character.Get(), GetAttackDamage(&target));
        onAttackHit.Emit(&target);
    }
}

void CharacterAttack::Shoot(Destructible& target, Template& missile, ItemProjData* ammunition) {
    // With a weapon damage of 10, a percent bonus of 0.2, a value bonus of 3 and ammunition worth
    // 2, this is 3 + 12 + 2 = 17.
    const int damage = GetAttackDamage(&target) + (ammunition ? ammunition->damage_bonus : 0);
    Projectile* shot =
        Projectile::Launch(missile, GetProjectileSpawnPos(), target, damage, character->GetSelectable());
    if (shot) shot->shooter_character = character;
    // Ammunition is only ever found through GetEquip, so that cannot be null here.
    if (ammunition) character->GetEquip()->EquipData().AddItem(ammunition->id, -1);
}

ItemEquipData* CharacterAttack::GetBestWeapon() const {
    if (!character->GetEquip()) return nullptr;
    ItemEquipData* best = nullptr;
    for (ItemEquipData* item : character->GetEquip()->GetItems()) {
        const bool usable = item->IsWeapon() && (!item->IsRanged() || HasRangedProjectile(item));
        // Starting from 0 leaves out weapons that do no damage. On a tie the earlier item stays,
        // and GetItems lists the default items first.
        if (usable && item->attack_damage > (best ? best->attack_damage : 0)) best = item;
    }
    return best;
}

EquipItem* CharacterAttack::GetWeaponObject() const {
    const ItemEquipData* weapon = GetBestWeapon();
    return weapon ? character->GetEquip()->GetEquipItemObject(weapon->equip_slot) : nullptr;
}

bool CharacterAttack::HasRangedWeapon() const {
    const ItemEquipData* weapon = GetBestWeapon();
    return weapon && weapon->IsRanged();
}

ItemProjData* CharacterAttack::GetRangedProjectile(const ItemEquipData* weapon) const {
    const CharacterEquip* equip = character->GetEquip();
    if (!equip || !weapon || !weapon->IsRanged()) return nullptr;
    // Only the first equipped item of the group is considered; if it is not ammunition, the result
    // is null. Default items are not searched.
    return dynamic_cast<ItemProjData*>(equip->GetEquippedItem(weapon->projectile_group));
}

bool CharacterAttack::HasRangedProjectile(const ItemEquipData* weapon) const {
    return weapon && (weapon->projectile_default || GetRangedProjectile(weapon));
}

Template* CharacterAttack::GetDefaultProjectile() const {
    const ItemEquipData* weapon = GetBestWeapon();
    return weapon ? weapon->projectile_default : default_projectile;
}

Vector3 CharacterAttack::GetProjectileSpawnPos() const {
    const ItemEquipData* weapon = GetBestWeapon();
    const EquipAttach* hand =
        weapon ? character->GetEquip()->GetEquipAttachment(weapon->equip_slot) : nullptr;
    if (!hand) return Position() + Vector3::Up();
    auto* bone = hand->GetComponent<BoneAttachment>();
    return bone ? bone->Locate().position : hand->Position();
}

float CharacterAttack::GetAttackRange() const {
    const ItemEquipData* weapon = GetBestWeapon();
    return weapon ? weapon->attack_range : attack_range;
}

float CharacterAttack::GetTargetAttackRange(const Interactable& target) const {
    // A range of 1.2 against a target with a use range of 1 reaches whatever is nearer than 2.2.
    return GetAttackRange() + target.use_range;
}

int CharacterAttack::GetAttackDamage(const Destructible* target) const {
    const ItemEquipData* weapon = GetBestWeapon();
    const auto base = static_cast<float>(weapon ? weapon->attack_damage : attack_damage);
    const Interactable* object = target ? target->GetInteractable() : nullptr;
    // The two parts are rounded separately: a value bonus of 2.4 and a base of 5 at 1.25 give 2 +
    // 6 = 8, although the plain sum is 8.65.
    return RoundToInt(character->GetBonusValue(BonusType::AttackValue, object)) +
           RoundToInt(base * character->GetBonusMult(BonusType::AttackPercent, object));
}

float CharacterAttack::GetAttackSpeedMultiplier() const {
    return character->GetBonusMult(BonusType::AttackSpeed) * TheGame::Get()->speed_multiplier;
}

float CharacterAttack::InRealSeconds(float seconds) const {
    const float multiplier = GetAttackSpeedMultiplier();
    // A windup of 0.7 at game speed 2 and without a bonus lasts 0.35 real seconds.
    return multiplier > kNoTime ? seconds / multiplier : 0;
}

float CharacterAttack::GetAttackWindup() const {
    const EquipItem* weapon = GetWeaponObject();
    // The unit's own windup applies when the weapon sets none, and also when its model is not
    // shown.
    return InRealSeconds(weapon && weapon->Windup() > kNoTime ? weapon->Windup() : attack_windup);
}

float CharacterAttack::GetAttackWindout() const {
    const EquipItem* weapon = GetWeaponObject();
    return InRealSeconds(weapon && weapon->Windout() > kNoTime ? weapon->Windout() : attack_windout);
}

}  // namespace Marrowvale
