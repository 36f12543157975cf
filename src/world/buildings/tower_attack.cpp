/*
 * Fires projectiles from a finished building at a steady pace. OnUpdate runs a timer and, when the
 * cooldown is over, looks for the nearest target and launches a projectile with the damage that
 * technology allows. Selecting the building shows its range.
 */
#include "world/buildings/tower_attack.h"

#include "core/data/settings_data.h"
#include "core/game/the_game.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/time.h"
#include "units/combat/destructible.h"
#include "units/combat/projectile.h"
#include "world/construction/construction.h"
#include "world/objects/selectable.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {

namespace {

constexpr float kShootHeight = 2;

}  // namespace

void TowerAttack::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("attack_team", attack_team);
    fields("attack_damage", attack_damage);
    fields.Check(attack_damage >= 0, "attack_damage", "a damage of 0 or more");
    fields("attack_range", attack_range);
    fields.Check(attack_range >= 0, "attack_range", "a range of 0 or more");
    fields("attack_cooldown", attack_cooldown);
    fields.Check(attack_cooldown >= 0, "attack_cooldown", "a time of 0 or more");
    fields("shoot_root", shoot_root);
    fields("projectile_template", projectile_template);
}

void TowerAttack::OnCreate() {
    select = GetComponent<Selectable>();
    construction = GetComponent<Construction>();
    if (!select) return;
    select->onSelect.Connect(this, [this] { ShowAttackRange(true); });
    select->onUnselect.Connect(this, [this] { ShowAttackRange(false); });
}

void TowerAttack::OnUpdate() {
    const TheGame& game = *TheGame::Get();
    if (game.IsPaused()) return;
    // Scaled by the game's speed: at speed 2, a cooldown of 2 is over after one real second.
    timer += game.GetSpeedMultiplier() * Time::Delta();
    // The timer also runs while the building is unfinished, so the first attempt can come as soon
    // as it is completed. An object without a Construction does not fire from here.
    if (timer > attack_cooldown && construction && construction->IsCompleted()) {
        // Reset even when no target is found, so a foe who steps into range may wait up to a full
        // cooldown.
        timer = 0;
        ShootNearestEnemy();
    }
}

void TowerAttack::ShowAttackRange(bool show) {
    select_fx.Show(show, Object(), AssetData::Get()->tower_attack_fx, attack_range);
}

void TowerAttack::ShootNearestEnemy() {
    Shoot(Destructible::GetNearest(attack_team, GetComponent<Destructible>(), Position(), attack_range));
}

void TowerAttack::Shoot(Destructible* target) {
    if (target && projectile_template)
        Projectile::Launch(*projectile_template, GetShootPos(), *target, GetAttackDamage(), select);
}

int TowerAttack::GetAttackDamage() const {
    const auto bonus = [this](BonusType type) {
        return TechManager::Get() ? TechManager::Get()->GetTechBonus(type, select) : 0;
    };
    // The percentage is a fraction and applies before the flat value: 10 damage with 0.2 and 3
    // gives 1.2 * 10 + 3 = 15.
    return RoundToInt((1 + bonus(BonusType::AttackPercent)) * static_cast<float>(attack_damage) +
                      bonus(BonusType::AttackValue));
}

Vector3 TowerAttack::GetShootPos() const {
    return shoot_root ? shoot_root->Position() : Position() + Vector3::Up() * kShootHeight;
}

}  // namespace Marrowvale
