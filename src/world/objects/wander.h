#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class Animator;
class Character;

/// Makes a creature stroll about the place where it started.
class Wander : public Component {
public:
    void Describe(Fields& fields) override;

    void FindWanderTarget();
    bool IsMoving() const;
    bool IsDead() const;

    float wander_range = 10;
    float wander_interval = 10;  // seconds at speed 1

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnDeath();

    Ref<Character> character;
    Ref<Animator> animator;
    Vector3 start_pos;
    Vector3 wander_target;
    float state_timer = 99;  // so that the first stroll starts at once
};

}  // namespace Marrowvale
