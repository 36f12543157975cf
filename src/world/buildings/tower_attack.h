#pragma once

#include "platform/scene/component.h"
#include "world/buildings/range_ring.h"

namespace Marrowvale {

class Construction;
class Destructible;
class Selectable;
enum class AttackTeam;

/// Makes a finished building shoot at the nearest foe in range.
class TowerAttack : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowAttackRange(bool show);
    bool IsRangeShown() const { return select_fx.IsShown(); }

    void ShootNearestEnemy();
    void Shoot(Destructible* target);
    /// With the colony's technologies.
    int GetAttackDamage() const;
    Vector3 GetShootPos() const;

    AttackTeam attack_team{};  // the side that it shoots at
    int attack_damage = 10;
    float attack_range = 20;
    float attack_cooldown = 2;  // seconds at speed 1
    Ref<SceneObject> shoot_root;
    Template* projectile_template = nullptr;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Selectable> select;
    Ref<Construction> construction;
    float timer = 0;
    RangeRing select_fx;
};

}  // namespace Marrowvale
