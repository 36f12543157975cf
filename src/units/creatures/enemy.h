#pragma once

#include <string>

#include "platform/base/signal.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Animator;
class Character;
class Destructible;
class Interactable;
class Selectable;

enum class EnemyState { Wander = 0, Alerted = 2, Attack = 5, MoveTo = 10, Dead = 20 };

enum class EnemyBehavior {
    None = 0,         // does nothing at all
    Defensive = 10,   // strikes back
    Aggressive = 20,  // also looks for prey
};

enum class WanderBehavior {
    None = 0,
    WanderNear = 10,  // around where it started
    WanderFar = 20,   // around wherever it is
};

/// The mind of a wild animal or a raider: it roams, notices prey, hesitates, attacks, and gives up a chase.
/// Its timers run in real seconds, whatever the game's speed.
class Enemy : public Component, public Registered<Enemy> {
public:
    void Describe(Fields& fields) override;

    // Scripted orders, which it follows to the end.
    void AttackTarget(Interactable* target);
    void MoveToTarget(Vector3 pos, bool run);
    void StopAction();

    /// Takes the nearest prey that it can see as its target; keeps the old one when there is none.
    void DetectThreat(float range);
    void ReactToThreat();
    void ChangeState(EnemyState next);

    EnemyState GetState() const { return state; }
    bool IsMoving() const;
    bool IsRunning() const { return is_running && IsMoving(); }
    bool IsDead() const;
    bool HasAttackBehavior() const { return behavior != EnemyBehavior::None; }

    const std::string& GetUID() const;
    Selectable* GetSelectable() const { return select; }
    Character* GetCharacter() const { return character; }

    WanderBehavior wander = WanderBehavior::WanderNear;
    EnemyBehavior behavior = EnemyBehavior::Aggressive;
    float walk_speed = 10;
    float run_speed = 10;
    float wander_range = 20;
    float wander_interval = 10;
    float detect_range = 20;  // also where it gives up a chase
    float detect_angle = 360;
    float detect_360_range = 2;  // within this it notices what is behind it too
    float follow_range = 100;    // from where it started
    float reaction_time = 0.5f;

    Signal<> onDamaged;
    Signal<> onDeath;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// False when it has lost its target, which ends the frame.
    bool UpdateState();
    void SlowUpdate();
    void Roam();
    void Reconsider();
    void CloseIn();
    bool IsPrey(const Destructible& other) const;
    void OnDamaged();
    void OnDamagedBy(Selectable* attacker);
    void OnDeath();
    void Trigger(std::string_view name);

    EnemyState state = EnemyState::Wander;
    Ref<Selectable> select;
    Ref<Character> character;
    Ref<Destructible> destruct;
    Ref<Animator> animator;
    Ref<Interactable> attack_target;
    Vector3 start_pos;
    bool is_running = false;
    bool force_action = false;
    float state_timer = 99;  // long enough that it sets off, or strikes back, at once
    float update_timer = 0;
};

}  // namespace Marrowvale
