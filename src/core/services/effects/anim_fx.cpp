/*
 * Scales an animator's speed by the game's multiplier and holds it at zero during a pause.
 * `AdoptAnimator` has to run first, since `OnUpdate` does nothing without an animator.
 */
#include "core/services/effects/anim_fx.h"

#include "core/game/the_game.h"
#include "platform/anim/animator.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void PauseFollower::AdoptAnimator() {
    animator = GetComponent<Animator>();
    if (animator) speed = animator->speed;
}

void PauseFollower::OnUpdate() {
    const TheGame* game = TheGame::Get();
    if (!game) return;
    const bool paused = game->IsPaused();
    const float multiplier = game->GetSpeedMultiplier();
    // Written only when the pause or the multiplier changes: an own speed of 1.5 at multiplier 2
    // gives 3, then 0 once paused.
    if (animator && (paused != was_paused || multiplier != prev_speed))
        animator->speed = paused ? 0 : multiplier * speed;
    was_paused = paused;
    prev_speed = multiplier;
}

void AnimFX::Describe(Fields& fields) {
    PauseFollower::Describe(fields);
    fields("onTrigger", onTrigger);
    fields.Operation("Trigger", this, &AnimFX::Trigger);
}

void AttachFX::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("id", id);
}

}  // namespace Marrowvale
