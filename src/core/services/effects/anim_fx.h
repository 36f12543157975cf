#pragma once

#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Animator;

/// Makes its object's animator stop with the game and keep up with the game's speed.
class PauseFollower : public Component {
protected:
    /// Takes the animator's present speed as the one that goes with a game at speed 1.
    void AdoptAnimator();

private:
    void OnUpdate() override;

    Ref<Animator> animator;
    bool was_paused = false;
    float prev_speed = 1;  // the game's
    float speed = 1;       // the animator's own
};

class PauseAnim final : public PauseFollower {
private:
    void OnStart() override { AdoptAnimator(); }
};

/// Also relays the animator's events: `onEvent: AnimFX.Trigger`.
class AnimFX final : public PauseFollower {
public:
    void Describe(Fields& fields) override;

    void Trigger(const std::string& id) { onTrigger.Emit(id); }

    Signal<std::string> onTrigger;

private:
    void OnCreate() override { AdoptAnimator(); }
};

/// A named place on a unit, such as a hand, where equipment and loads are shown.
class AttachFX final : public Component {
public:
    void Describe(Fields& fields) override;

    std::string id;
};

}  // namespace Marrowvale
