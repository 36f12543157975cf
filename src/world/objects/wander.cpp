/*
 * Sends a creature to random points around the place where it was created and keeps its animation
 * in step. `OnUpdate` runs a timer at game speed; when it passes `wander_interval`, a new target
 * is drawn and handed to the `Character`. Targets are measured from the fixed `start_pos`, not
 * from the last stop, so they stay within `wander_range` of it. A pause stops both the timer and
 * the animator.
 */
#include "world/objects/wander.h"

#include "core/game/the_game.h"
#include "platform/anim/animator.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "units/character/character.h"
#include "units/combat/destructible.h"
#include "world/objects/random_place.h"

namespace Marrowvale {

namespace {

constexpr float kIntervalJitter = 1;  // keeps a herd from moving in step

}  // namespace

void Wander::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("wander_range", wander_range);
    fields.Check(wander_range >= 0, "wander_range", "a range of 0 or more");
    fields("wander_interval", wander_interval);
    fields.Check(wander_interval >= 0, "wander_interval", "an interval of 0 or more");
    if (fields.IsReading())
        fields.Check(GetComponent<Character>(), "wander_range", "a Character on the same object");
}

void Wander::OnCreate() {
    character = GetComponent<Character>();
    animator = Object().GetComponentInChildren<Animator>();
    start_pos = Position();
    Object().SetRotation(RandomYaw());
}

void Wander::OnStart() {
    if (auto* destruct = GetComponent<Destructible>()) destruct->onDeath.Connect(this, &Wander::OnDeath);
}

void Wander::OnUpdate() {
    const TheGame& game = *TheGame::Get();
    if (animator) animator->SetEnabled(!game.IsPaused());
    if (game.IsPaused()) return;

    state_timer += game.GetSpeedMultiplier() * Time::Delta();
    if (state_timer > wander_interval) {
        // With an interval of 10 the timer restarts between -1 and 1, so the next stroll comes
        // after about 9 to 11 seconds at speed 1.
        state_timer = Random::Shared().Range(-kIntervalJitter, kIntervalJitter);
        FindWanderTarget();
        character->MoveTo(wander_target);
    }
    if (animator) animator->SetBool("move", IsMoving());
}

void Wander::FindWanderTarget() {
    wander_target = start_pos + RandomOffset(0, wander_range);
}

void Wander::OnDeath() {
    if (animator) animator->SetTrigger("death");
}

bool Wander::IsMoving() const {
    return character->IsMoving();
}

bool Wander::IsDead() const {
    return character->IsDead();
}

}  // namespace Marrowvale
