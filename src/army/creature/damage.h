#pragma once

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class AudioClip;
class Creature;
class DamageDealer;
class Template;

struct Damage {
    float amount = 0;
    SceneObject* attacker = nullptr;
    DamageDealer* dealer = nullptr;  // null for harm that nothing delivered, such as a fall
    bool pure = false;               // passes shield, armour and the receiver's multiplier
};

/// A wound, after it was taken.
struct DamageReport {
    Creature* victim = nullptr;
    SceneObject* attacker = nullptr;  // may be null
    DamageDealer* dealer = nullptr;   // may be null
    float amount = 0;
    float speedDifference = 0;
    bool killed = false;
};

/// Whatever delivers damage for its owner: a weapon, a missile, a mount's hooves.
class DamageDealer : public Component {
public:
    /// Nobody harms himself, his mount, his team or its allies.
    static bool MayHarm(const Creature& attacker, const Creature& victim);

    void Describe(Fields& fields) override;

    /// Deals `damage` times `factor`. False when the victim took none of it.
    bool Hit(Creature& victim, float factor = 1);

    Ref<SceneObject> owner;
    float damage = 10;
    AudioClip* hit_sound = nullptr;
    Signal<DamageReport> onHit;
};

/// What a suit of armour adds to the creature whose figure it is.
class Armor : public Component {
public:
    void Describe(Fields& fields) override;

    float protection = 0;    // taken off every blow
    float block_chance = 0;  // of a shield, against what comes from the front
};

/// A creature's health. The faster attacker and victim move against each other, the harder a blow lands.
class DamageReceiver : public Component {
public:
    /// Every wound of every creature, for the battle's message lists.
    static inline Signal<DamageReport> onAnyDamage;

    void Describe(Fields& fields) override;

    /// False when the creature is dead already or its shield caught the blow.
    bool Receive(const Damage& damage);
    /// How fast the creature and the attacker's move against each other.
    float GetSpeedDifference(const SceneObject* attacker) const;
    void Restore() { health = max_health; }

    float max_health = 100;
    float health = 100;
    float armor = 0;  // besides that of its figure's `Armor`; a blow always does at least 1
    float multiplier = 1;
    Ref<SceneObject> last_damager;
    AudioClip* hurt_sound = nullptr;
    AudioClip* death_sound = nullptr;
    AudioClip* block_sound = nullptr;
    Template* hit_effect = nullptr;
    Template* block_effect = nullptr;
    Template* fall_effect = nullptr;
    Signal<DamageReport> onDamaged;

private:
    void OnCreate() override;

    bool Blocks(const Damage& damage, const Armor* worn) const;
    void MountNeigh(SceneObject* attacker);
    void ShowWound(bool killed);

    Creature* creature = nullptr;
};

}  // namespace Marrowvale
