#pragma once

#include "platform/base/signal.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class AudioClip;
class Character;
class Collider;
class GroupData;
class Interactable;
class MVData;
class Selectable;
class Template;
class UniqueID;

enum class AttackTeam { Neutral = 0, Ally = 10, Enemy = 20, CantBeAttacked = 50 };

/// The hit points of anything that can be attacked, and its death. While it is disabled, as on a building
/// that is still being placed, nothing finds or harms it.
class Destructible : public Component, public Registered<Destructible> {
public:
    // Among the living, strictly within `range`.
    static Destructible* GetNearest(Vector3 pos, float range);
    static Destructible* GetNearest(AttackTeam team, Vector3 pos, float range) {
        return GetNearest(team, nullptr, pos, range);
    }
    static Destructible* GetNearest(AttackTeam team, const Destructible* skip, Vector3 pos, float range);

    void Describe(Fields& fields) override;

    /// Armour lessens it, but never below 1.
    void TakeDamage(int damage);
    void TakeDamage(Selectable* attacker, int damage);
    /// A colonist learns from it.
    void TakeDamage(Character* attacker, int damage);
    void Heal(int value);
    /// With `construct`, a building gives back half of its cost.
    void Kill(bool construct = false);
    void KillIn(float delay);

    virtual int GetHP() const { return hp; }
    virtual void SetHP(int value);
    virtual int GetMaxHP() const { return max_hp; }
    void SetMaxHP(int value);
    float GetHPRegen() const { return hp_regen; }
    void SetHPRegen(float value);
    virtual int GetArmor() const { return armor; }
    void SetArmor(int value) { armor = value; }

    bool IsDead() const { return dead; }
    bool IsAlly() const { return target_team == AttackTeam::Ally; }
    bool CanBeAttacked() const { return target_team != AttackTeam::CantBeAttacked && IsPresent(); }
    /// Where missiles are aimed.
    Vector3 GetCenter() const { return Position() + Vector3{0, 2, 0}; }

    bool HasUID() const { return !UID().empty(); }
    const std::string& UID() const;
    /// The key of its saved hit points; empty without a uid.
    std::string HPUID() const { return HasUID() ? UID() + "_hp" : ""; }
    Selectable* GetSelectable() const { return select; }
    Interactable* GetInteractable() const { return interact; }

    int hp = 100;  // content's value is the maximum; in play, change it through `SetHP`
    int armor = 0;
    float hp_regen = 0;  // an hour
    AttackTeam target_team = AttackTeam::Neutral;
    GroupData* target_group = nullptr;  // members of one group spare each other, whatever their teams
    std::vector<MVData*> loots;         // items, spawn definitions and loot tables: one of each is dropped
    float destroy_delay = 0;
    Template* hp_bar = nullptr;  // becomes a child at the first wound, and finds this in its parent
    Template* hit_fx = nullptr;
    Template* death_fx = nullptr;
    AudioClip* hit_sound = nullptr;
    AudioClip* death_sound = nullptr;

    Signal<Selectable*> onDamagedBy;  // only while it survives
    Signal<> onDamaged;
    Signal<> onDeath;

protected:
    void OnCreate() override;

    /// The hit points may change without `SetHP`, so it must keep looking at them.
    virtual bool IsHPKeptElsewhere() const { return false; }

private:
    void OnStart() override;
    void OnUpdate() override;

    bool IsPresent() const { return !dead && IsEnabled(); }
    void Regenerate();
    void StoreHP() const;
    bool IsWatched() const;
    void PlayEffect(Template* effect, AudioClip* sound) const;
    void SpawnLoot(MVData* definition, int quantity);
    void ShareOutBag() const;
    void RefundHalfOfCost() const;
    Routine KillAfter(float delay);

    Ref<Selectable> select;
    Ref<Interactable> interact;
    Ref<UniqueID> uid;
    std::vector<Ref<Collider>> colliders;
    Ref<SceneObject> hbar;
    int max_hp = 0;
    float hp_regen_val = 0;  // the part of a point regained so far
    bool dead = false;
};

}  // namespace Marrowvale
