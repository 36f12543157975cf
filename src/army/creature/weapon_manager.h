#pragma once

#include <array>

#include "army/creature/weapon.h"

namespace Marrowvale {

/// A creature's weapons: one in each holster, of which one may be drawn, and the attack under way.
class WeaponManager : public Component {
public:
    void Describe(Fields& fields) override;

    /// Builds the weapon into its own holster, in place of what was there. Null for a template that is null
    /// or no weapon, and while holsters are off.
    Weapon* PutInHolster(Template* source);
    void EmptyHolster(int holster);
    Weapon* InHolster(int holster) const;

    /// Takes that holster's weapon in hand, breaking off any attack. False when the holster is empty.
    bool Draw(int holster);
    void Sheathe();
    Weapon* Equipped() const { return equipped; }
    /// The holstered weapon of the longest reach among those for close combat, or those that can still shoot.
    Weapon* BestMelee() const;
    Weapon* BestRanged() const;

    /// A weapon is drawn, loaded and rested.
    bool IsReady() const;
    bool IsAttacking() const { return attacking; }
    bool IsInReach(const Creature& target) const;
    /// Strikes or shoots at `target`, leading it if it moves. False when not ready.
    bool Attack(Creature& target);
    /// Shoots at `point`, or strikes whoever stands within reach on that side. False when not ready.
    bool AttackToward(Vector3 point);
    /// Holds a shooting weapon at the ready toward `point`, or lowers it. Call it as the point moves: an
    /// attack under way follows it, and a shot from the ready leaves at once.
    void Aim(std::optional<Vector3> point);
    void CancelAttack();
    /// Ends the attack of one who falls. A blow that is due in this frame still lands: whichever of two
    /// striking each other is the first to be updated, both blows fall together.
    void Fall();

    bool use_holsters = true;
    std::vector<Template*> starting_weapons;
    float strength = 1;  // multiplies all its damage
    float haste = 1;     // divides its cooldowns
    float accuracy = 1;  // divides its scatter
    std::string left_hand = "hand_l";
    std::string right_hand = "hand_r";
    Signal<> onEquip;
    /// The id of the holster whose weapon was just drawn.
    Signal<int> onDraw;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool Begin(Creature* target, Vector3 point);
    void Deliver();
    void Strike();
    void Shoot();
    Creature* FindVictim() const;
    void Place(Weapon& weapon) const;
    void TurnToAim();
    void Relax();

    Creature* creature = nullptr;
    std::array<Ref<Weapon>, Holster::kCount> holsters;
    Ref<Weapon> equipped;
    Ref<Creature> victim;
    Vector3 aim_point;
    bool aiming = false;
    bool attacking = false;
    bool delivered = false;
    double blow_time = 0;
    double ready_time = 0;
};

}  // namespace Marrowvale
