#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class AudioClip;
class Character;
class Collider;
class Destructible;
class Selectable;
class Template;

/// A missile in flight. Its collider passes through everything but its target; one that never had a target
/// stops at the first destructible. It flies in real time, whatever the game's speed.
class Projectile : public Component {
public:
    /// Sends one from `from` at the centre of `target`. Null for a template without this component.
    static Projectile* Launch(Template& source, Vector3 from, Destructible& target, int damage,
                              Selectable* shooter);

    void Describe(Fields& fields) override;

    /// Sets out along `direction`, and bends into `dir` over a quarter more than `dist`.
    void SetInitialCurve(Vector3 direction, float dist);

    int damage = 1;
    float speed = 20;
    float duration = 20;   // seconds
    float gravity = 0.1f;  // how far `dir` sinks in a second
    AudioClip* shoot_sound = nullptr;

    Vector3 dir;
    Ref<Selectable> shooter;
    Ref<Character> shooter_character;
    Ref<Destructible> target;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnContact(Collider* other);

    Vector3 curve_dir;
    float curve_dist = 0;
    float timer = 0;
    bool aimed = false;  // it had a target, even if that is gone by now
};

}  // namespace Marrowvale
