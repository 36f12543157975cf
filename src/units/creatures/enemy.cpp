/*
 * Runs a creature as a state machine that wanders, turns to the prey it has noticed, attacks after
 * a delay and goes back to wandering. OnUpdate drives it at two rates: UpdateState handles the
 * transitions frame by frame, while SlowUpdate searches for prey and reconsiders a chase about
 * twice a second. Signals from the Destructible cut in with hits and death. Searching, striking
 * back and scripted orders share `attack_target` and `state_timer`, and Character carries out the
 * movement and the attacks.
 */
#include "units/creatures/enemy.h"

#include "core/game/the_game.h"
#include "platform/anim/animator.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "units/character/character.h"
#include "units/character/character_attack.h"
#include "units/combat/destructible.h"
#include "world/objects/interactable.h"
#include "world/objects/random_place.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

// In seconds. The jitter keeps a herd from moving, and from looking around, all in one frame.
constexpr float kSlowInterval = 0.5f;
constexpr float kSlowJitter = 0.1f;
constexpr float kWanderJitter = 1;
constexpr float kShortestChase = 5;
constexpr float kSteadyAfterChange = 2;  // how long a hit cannot turn it from a new course

constexpr float kWaitingDistance = 1.5f;

float Jitter(float seconds) {
    return Random::Shared().Range(-seconds, seconds);
}

}  // namespace

void Enemy::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("wander", wander);
    fields("behavior", behavior);
    fields("walk_speed", walk_speed);
    fields.Check(walk_speed >= 0, "walk_speed", "a speed of 0 or more");
    fields("run_speed", run_speed);
    fields.Check(run_speed >= 0, "run_speed", "a speed of 0 or more");
    fields("wander_range", wander_range);
    fields.Check(wander_range >= 0, "wander_range", "a range of 0 or more");
    fields("wander_interval", wander_interval);
    fields.Check(wander_interval >= 0, "wander_interval", "an interval of 0 or more");
    fields("detect_range", detect_range);
    fields.Check(detect_range >= 0, "detect_range", "a range of 0 or more");
    fields("detect_angle", detect_angle);
    fields("detect_360_range", detect_360_range);
    fields.Check(detect_360_range >= 0, "detect_360_range", "a range of 0 or more");
    fields("follow_range", follow_range);
    fields.Check(follow_range >= 0, "follow_range", "a range of 0 or more");
    fields("reaction_time", reaction_time);
    fields.Check(reaction_time >= 0, "reaction_time", "a time of 0 or more");
}

void Enemy::OnCreate() {
    select = GetComponent<Selectable>();
    character = GetComponent<Character>();
    destruct = GetComponent<Destructible>();
    animator = Object().GetComponentInChildren<Animator>();
    start_pos = Position();
    // The first slow update falls anywhere from at once to 1.5 seconds later, because the timer
    // starts between -1 and 1 and has to pass 0.5.
    update_timer = Jitter(kWanderJitter);
    if (wander != WanderBehavior::None) Object().SetRotation(RandomYaw());
}

void Enemy::OnStart() {
    // CharacterAttack and the animator are optional. Character and Destructible are used without a
    // null check, so the object must carry both.
    if (auto* attack = GetComponent<CharacterAttack>())
        attack->onAttack.Connect(this, [this] { Trigger("attack"); });
    destruct->onDamaged.Connect(this, &Enemy::OnDamaged);
    destruct->onDamagedBy.Connect(this, &Enemy::OnDamagedBy);
    destruct->onDeath.Connect(this, &Enemy::OnDeath);
}

void Enemy::OnUpdate() {
    if (TheGame::Get()->IsPaused() || state == EnemyState::Dead || behavior == EnemyBehavior::None) return;
    state_timer += Time::Delta();
    is_running = state == EnemyState::Attack;
    character->move_speed = is_running ? run_speed : walk_speed;
    if (!UpdateState()) return;

    update_timer += Time::Delta();
    if (update_timer > kSlowInterval) {
        // Restarting between -0.1 and 0.1 puts the next slow update roughly 0.4 to 0.6 seconds
        // away, and neighbours drift out of step again each time.
        update_timer = Jitter(kSlowJitter);
        SlowUpdate();
    }
    if (animator && animator->IsEnabled()) {
        animator->SetBool("move", IsMoving());
        animator->SetBool("run", IsRunning());
    }
}

bool Enemy::UpdateState() {
    switch (state) {
        case EnemyState::Wander:
            if (state_timer > wander_interval && wander != WanderBehavior::None) Roam();
            break;
        case EnemyState::Alerted:
            // The prey can vanish during the hesitation. Without this check the next line would
            // ask a missing target for its position.
            if (!attack_target) {
                character->Stop();
                ChangeState(EnemyState::Wander);
                return false;
            }
            character->FaceToward(attack_target->Position());
            if (state_timer > reaction_time) ReactToThreat();
            break;
        case EnemyState::Attack:
            // The attack lasts while the target exists and the character stays in attack mode.
            // Losing either clears the order and returns to wandering.
            if (attack_target && character->IsAttackMode()) break;
            StopAction();
            return false;
        case EnemyState::MoveTo:
            if (character->HasReachedTarget()) StopAction();
            break;
        case EnemyState::Dead: break;
    }
    return true;
}

void Enemy::Roam() {
    // Moves the timer back without a change of state. With an interval of 10, the next trip starts
    // about 9 to 11 seconds later.
    state_timer = Jitter(kWanderJitter);
    // Near wandering keeps to one circle around the start, whereas far wandering takes each new
    // circle from the current position and so can drift across the map.
    const Vector3 center = wander == WanderBehavior::WanderFar ? Position() : start_pos;
    character->MoveTo(center + RandomOffset(0, wander_range));
}

void Enemy::SlowUpdate() {
    // A defensive creature never searches from here; it gets its target from a hit or an order.
    if (state == EnemyState::Wander && behavior == EnemyBehavior::Aggressive) {
        DetectThreat(detect_range);
        if (!attack_target) return;
        character->Stop();
        ChangeState(EnemyState::Alerted);
    } else if (state == EnemyState::Attack && !force_action && state_timer > kShortestChase) {
        Reconsider();
    }
}

// Giving up is weighed before the attack is renewed, since renewing it starts the state's timer afresh.
void Enemy::Reconsider() {
    // In the middle of a strike it neither looks for other prey nor renews the attack, but it can
    // still give up. The state's timer then runs on, so the question comes up again at the next
    // slow update.
    const bool striking = character->GetAttack() && character->GetAttack()->IsAttacking();
    if (!striking) DetectThreat(detect_range);
    // Two limits end a chase: the prey is too far from the creature, or the creature is too far
    // from its start. With the defaults these are 20 and 100. The search above comes first, so
    // nearer prey in sight can replace one that has got away.
    const bool escaped = attack_target && (Distance(attack_target->Position(), Position()) > detect_range ||
                                           Distance(start_pos, Position()) > follow_range);
    if (escaped) {
        StopAction();
    } else if (!striking) {
        ReactToThreat();
    }
}

void Enemy::DetectThreat(float range) {
    if (!HasAttackBehavior()) return;
    for (const Destructible* other : Destructible::GetAll()) {
        Interactable* candidate = IsPrey(*other) ? other->GetInteractable() : nullptr;
        if (!candidate) continue;
        const Vector3 offset = candidate->GetInteractCenter() - Position();
        const float distance = offset.Length();
        // `range` shrinks to the distance of each prey accepted, so a later one must be strictly
        // nearer to replace it. Of two at the same distance the first stays.
        if (distance >= range) continue;
        // `detect_angle` is the full width of the cone: 90 means up to 45 degrees to either side
        // of straight ahead.
        const bool in_sight = detect_angle >= 360 || Angle(Object().Forward(), offset) < detect_angle / 2;
        if (!in_sight && distance >= detect_360_range) continue;
        attack_target = candidate;
        range = distance;
    }
}

bool Enemy::IsPrey(const Destructible& other) const {
    // Creatures of the enemy team also hunt each other when their groups differ; members of one
    // group leave each other alone.
    const bool rival = other.target_team == AttackTeam::Enemy && other.target_group != destruct->target_group;
    // One that is switched off, as a ghost in the player's hand is, can be neither found nor harmed.
    return (other.target_team == AttackTeam::Ally || rival) && other.CanBeAttacked() && &other != destruct;
}

void Enemy::ReactToThreat() {
    if (IsDead()) return;
    if (attack_target && HasAttackBehavior()) {
        // Renewing an attack passes through here too and sets the state's timer back to 0.
        ChangeState(EnemyState::Attack);
        character->AttackTarget(attack_target);
        // The character has accepted the attack but stands idle, so it is brought closer by hand.
        if (character->IsIdle() && character->IsAttackMode()) CloseIn();
    } else {
        ChangeState(EnemyState::Wander);
    }
}

// Every slot at the target is taken. It waits nearby, or most of a large band would never leave its camp.
void Enemy::CloseIn() {
    const Vector3 prey = attack_target->Position();
    const float reach = character->GetAttack()->GetTargetAttackRange(*attack_target) + kWaitingDistance;
    // The goal lies on the line from the prey back to the creature. With an attack range of 1,
    // `reach` is 2.5, and a creature 10 away walks to the point 2.5 short of the prey.
    if (Distance(Position(), prey) > reach) character->MoveTo(MoveTowards(prey, Position(), reach));
}

void Enemy::AttackTarget(Interactable* target) {
    if (!target || IsDead()) return;
    ChangeState(EnemyState::Attack);
    attack_target = target;
    // Keeps SlowUpdate from reconsidering this attack, so distance does not end it.
    force_action = true;
    character->AttackTarget(target);
}

void Enemy::MoveToTarget(Vector3 pos, bool run) {
    if (IsDead()) return;
    is_running = run;
    // The flag is cleared by StopAction, which UpdateState calls on arrival.
    force_action = true;
    ChangeState(EnemyState::MoveTo);
    character->MoveTo(pos);
}

void Enemy::StopAction() {
    character->Stop();
    is_running = false;
    force_action = false;
    attack_target = nullptr;
    // The timer restarts at 0, so it rests for a full `wander_interval` before it roams again.
    ChangeState(EnemyState::Wander);
}

void Enemy::ChangeState(EnemyState next) {
    // Death is final: whatever asks for another state afterwards is ignored. For the rest, the
    // timer restarts even when `next` equals the present state.
    if (state == EnemyState::Dead) return;
    state = next;
    state_timer = 0;
}

void Enemy::OnDamaged() {
    if (IsDead()) return;
    onDamaged.Emit();
    Trigger("damaged");
}

void Enemy::OnDamagedBy(Selectable* attacker) {
    // The timer starts at 99, so a fresh creature can answer the first hit at once. After a change
    // of state, hits in the next 2 seconds leave its target as it is, which stops several
    // attackers from turning it back and forth.
    if (IsDead() || state_timer < kSteadyAfterChange || !attacker || !attacker->GetInteractable()) return;
    attack_target = attacker->GetInteractable();
    ReactToThreat();
}

void Enemy::OnDeath() {
    // The state changes before the signal goes out, so listeners already see a dead enemy.
    ChangeState(EnemyState::Dead);
    onDeath.Emit();
    Trigger("death");
}

void Enemy::Trigger(std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

bool Enemy::IsMoving() const {
    return character->IsMoving();
}

bool Enemy::IsDead() const {
    return character->IsDead();
}

const std::string& Enemy::GetUID() const {
    return character->UID();
}

}  // namespace Marrowvale
