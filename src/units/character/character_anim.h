#pragma once

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Animator;
class Character;

/// Links a unit to the `Animator` on its model: keeps it at the unit's pace, plays walking, strikes and
/// death, and passes its events on.
class CharacterAnim : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fires a trigger.
    void PlayAnim(std::string_view anim_id);
    /// Switches the one looping animation that an action may hold. It counts as held until `StopAnimate`.
    void Animate(std::string_view anim_id, bool active);
    void StopAnimate();
    bool IsCustomAnim() const { return !custom_anim.empty(); }

    /// Runs `callback` at each animation event of that name.
    void SetEvent(const std::string& id, std::function<void()> callback);
    void TriggerEvent(const std::string& id);

    std::string move_anim = "move";
    std::string attack_anim = "attack";
    std::string death_anim = "death";
    std::string pose;  // a boolean that stays on, such as a rider's seat
    Signal<std::string> onTrigger;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void PlayAttack();

    Ref<Character> character;
    Ref<Animator> animator;
    bool was_paused = false;
    bool was_moving = false;
    float prev_speed = 1;  // the unit's pace
    float speed = 1;       // the animator's own
    std::string custom_anim;
    std::vector<std::pair<std::string, std::function<void()>>> trigger_list;
};

}  // namespace Marrowvale
