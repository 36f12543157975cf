/*
 * Turns the unit's state into animator parameters. Each update compares the pause, the pace and
 * the walk with what was last sent and writes only what has changed, while strikes and death
 * arrive through signals and become triggers. An action's looping animation is held by name, so
 * that starting another switches the old one off. In the other direction, an event goes first to
 * the callback set for its name and then to the listeners of onTrigger.
 */
#include "units/character/character_anim.h"

#include "core/game/the_game.h"
#include "platform/anim/animator.h"
#include "platform/resource/fields.h"
#include "units/character/character.h"
#include "units/character/character_attack.h"
#include "units/character/equip_item.h"

namespace Marrowvale {

void CharacterAnim::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("move_anim", move_anim);
    fields("attack_anim", attack_anim);
    fields("death_anim", death_anim);
    fields("pose", pose);
    fields.Operation("TriggerEvent", this, &CharacterAnim::TriggerEvent);
}

void CharacterAnim::OnCreate() {
    character = Object().GetComponentInParents<Character>();
    animator = GetComponent<Animator>();
    if (animator) speed = animator->speed;
}

void CharacterAnim::OnStart() {
    // OnUpdate uses both without a check, so it may run only when both were found.
    SetUpdating(character && animator);
    if (animator && !pose.empty()) animator->SetBool(pose, true);
    if (!character) return;
    character->onDeath.Connect(this, [this] { PlayAnim(death_anim); });
    if (CharacterAttack* attack = character->GetAttack())
        attack->onAttack.Connect(this, &CharacterAnim::PlayAttack);
}

void CharacterAnim::OnUpdate() {
    const bool paused = TheGame::Get()->IsPaused();
    const float pace = character->GetPace();
    // A pace of 2 on an animator whose own speed is 1.5 gives 3; a pause gives 0.
    if (paused != was_paused || pace != prev_speed) animator->speed = paused ? 0 : pace * speed;
    was_paused = paused;
    prev_speed = pace;

    const bool moving = character->IsReallyMoving();
    if (moving != std::exchange(was_moving, moving)) animator->SetBool(move_anim, moving);
}

void CharacterAnim::PlayAttack() {
    const EquipItem* weapon = character->GetAttack()->GetWeaponObject();
    PlayAnim(weapon && !weapon->AttackAnim().empty() ? weapon->AttackAnim() : attack_anim);
}

void CharacterAnim::PlayAnim(std::string_view anim_id) {
    if (animator && !anim_id.empty()) animator->SetTrigger(anim_id);
}

void CharacterAnim::Animate(std::string_view anim_id, bool active) {
    // The held loop goes off before the new one goes on, so that starting the same loop again
    // leaves it on.
    if (animator && IsCustomAnim()) animator->SetBool(custom_anim, false);
    if (active) custom_anim = anim_id;
    if (animator && !anim_id.empty()) animator->SetBool(anim_id, active);
}

void CharacterAnim::StopAnimate() {
    // An empty name passed as active ends the held loop, clears its name and starts nothing.
    Animate({}, true);
}

void CharacterAnim::SetEvent(const std::string& id, std::function<void()> callback) {
    if (id.empty()) return;
    // One callback for each name: a later one replaces the earlier.
    std::erase_if(trigger_list, [&id](const auto& entry) { return entry.first == id; });
    trigger_list.emplace_back(id, std::move(callback));
}

void CharacterAnim::TriggerEvent(const std::string& id) {
    const auto entry = std::ranges::find_if(trigger_list, [&id](const auto& set) { return set.first == id; });
    // Through a copy, since a callback may replace itself.
    if (entry != trigger_list.end() && entry->second) std::function(entry->second)();
    onTrigger.Emit(id);
}

}  // namespace Marrowvale
