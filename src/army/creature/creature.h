#pragma once

#include <optional>

#include "platform/base/signal.h"
#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Animator;
class DamageReceiver;
class ModelRenderer;
class Mount;
class Rider;
class SoldierAgent;
class WeaponManager;

enum class Gait { Walk, Run, Sprint };

/// The body of a soldier, a mount or the avatar: it walks where it is told, keeps to the navigation mesh and
/// out of other bodies, animates its figure and dies. It has no will of its own: a `Navigator` or the
/// player's input steers it. While it rides, its steering goes to its mount.
class Creature : public Component {
public:
    /// The enabled creature that the player steers, if any.
    static Creature* MainPlayer();

    void Describe(Fields& fields) override;

    // Each of these three holds until the next.
    /// Keeps going that way. A direction shorter than 1 gives that share of the gait's speed.
    void Move(Vector3 direction, Gait gait = Gait::Run);
    /// Heads straight for `point`, and stands once it is `within` that distance.
    void MoveTo(Vector3 point, Gait gait = Gait::Run, float within = 0);
    void Stop();

    /// Looks that way instead of where it is going; zero lets go. A mount obeys only while it stands.
    void Face(Vector3 direction);
    /// Turns the upper body alone toward `direction`, as far as a spine allows; zero lets go.
    void Twist(Vector3 direction);
    void Jump(float effort = 1);
    /// Stops dead, and ignores steering for that long.
    void Stagger(float seconds);
    /// Knocks it off its course.
    void Shove(Vector3 impulse);
    /// Sets it down on the walkable ground nearest to `position`.
    void Teleport(Vector3 position, Vector3 forward);

    void Kill();
    /// Back on its feet at full health.
    void Revive();
    bool IsDead() const { return dead; }
    bool IsAirborne() const { return altitude > 0; }
    bool IsStaggered() const { return stagger > 0; }
    bool IsMainPlayer() const { return is_player; }
    void SetAsMainPlayer();

    /// The body that stands on the ground for it: its mount's while it rides, else its own.
    Creature& Carrier() { return carrier ? *carrier : *this; }
    const Creature& Carrier() const { return carrier ? *carrier : *this; }
    bool IsRiding() const { return carrier != nullptr; }
    Vector3 Feet() const { return Carrier().Position(); }
    /// Where blows and missiles are aimed.
    Vector3 Chest() const;
    Vector3 Velocity() const { return Carrier().velocity; }
    float SpeedOf(Gait gait) const;
    /// Along the ground, from its own middle to the edge of `other`.
    float GapTo(const Creature& other) const;
    /// Whether the straight way to `point` is known to be free, without asking the navigation mesh.
    bool IsInTheOpen(Vector3 point) const;

    /// The object with its model and animator: its own, unless it is given another.
    void SetFigure(SceneObject& value);
    SceneObject& Figure() const { return figure ? *figure : Object(); }
    Animator* GetAnimator() const { return animator; }
    void SetDye(Color dye);
    /// Reddens the figure for a moment.
    void Flash();

    // The other parts of the creature, known from its creation on. Any may be null.
    SoldierAgent* agent = nullptr;
    DamageReceiver* receiver = nullptr;
    WeaponManager* weapons = nullptr;
    Rider* rider = nullptr;
    Mount* mount = nullptr;  // set when it is one

    bool is_player = false;
    float radius = 0.42f;
    float height = 1.8f;
    float mass = 1;  // the lighter of two bodies gives way
    float walk_speed = 1.6f;
    float run_speed = 3.8f;
    float sprint_speed = 5.6f;
    float speed_factor = 1;  // for what it wears
    float acceleration = 16;
    float turn_speed = 540;  // degrees a second
    float jump_speed = 5;
    bool sidesteps = true;  // false for a beast, which goes only where it faces
    std::string root_bone = "hips";
    std::string head_bone = "head";
    std::string spine_bone = "spine";
    Signal<> onDeath;

private:
    friend class Crowd;
    friend class Rider;

    enum class Stride { Standing, Walking, Running, Sprinting };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SetCarrier(Creature* value);
    void RefreshPresence();
    Vector3 WishedVelocity() const;
    void Walk(float seconds);
    Vector3 Turn(Vector3 heading, Vector3 toward, float seconds) const;
    Vector3 KeepOnMesh(Vector3 from, Vector3 to);
    Vector3 Land(Vector3 place, float seconds);
    void ShowStride();
    void ShowTwist(float seconds);

    Vector3 velocity;
    Vector3 course;               // the velocity asked for by `Move`
    std::optional<Vector3> goal;  // of `MoveTo`
    float goal_speed = 0;
    float goal_margin = 0;
    Vector3 facing;
    float stagger = 0;
    float altitude = 0;  // of a jump
    float climb = 0;
    Vector3 open_center;  // of a disc that holds no obstacle
    float open_radius = 0;
    double open_until = 0;
    int crowd_slot = -1;
    bool dead = false;
    bool twisting = false;
    bool ridden_by_player = false;
    Stride stride = Stride::Standing;
    float flash = 0;
    Vector3 twist_toward;
    Vector2 twist;  // yaw and pitch
    Ref<Creature> carrier;
    Ref<SceneObject> figure;
    Ref<Animator> animator;
    Ref<ModelRenderer> renderer;
};

}  // namespace Marrowvale
