/*
 * Holds the parts of a body's life that are not movement: dying and reviving, who is the player,
 * riding, and what its figure shows. OnUpdate lets a body on foot walk first and then picks its
 * stride from the velocity that came of it, while twist and flash go on in the saddle too. Death,
 * riding and enabling all decide whether the body stands in the crowd, so whatever changes one of
 * them must call RefreshPresence afterwards. Animator flags are sent on a change of stride alone,
 * so the stored stride has to agree with what the animator was last told.
 */
#include "army/creature/creature.h"

#include "army/command/soldier_agent.h"
#include "army/creature/crowd.h"
#include "army/creature/mount.h"
#include "army/creature/rider.h"
#include "army/creature/weapon_manager.h"
#include "platform/anim/animator.h"
#include "platform/model/model.h"
#include "platform/render/model_renderer.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"

namespace Marrowvale {
namespace {

constexpr float kChestShare = 0.7f;    // of its height
constexpr float kSeatedChest = 0.45f;  // above the saddle
constexpr float kFlashTime = 0.22f;
constexpr Color kFlashColor = {1, 0.62f, 0.55f, 1};  // too faint to be taken for the enemy's red
constexpr float kMostTwist = 110;                    // degrees
constexpr float kMostBow = 35;
constexpr float kTwistSpeed = 420;
constexpr float kStirring = 0.45f;  // the speed at which legs begin to move
constexpr float kStrideLag = 0.8f;  // it keeps a stride down to this share of the speed that began it

Ref<Creature> main_player;

}  // namespace

Creature* Creature::MainPlayer() {
    // The player stays remembered while disabled, and is given out again once enabled.
    return main_player && main_player->IsActiveAndEnabled() ? main_player.Get() : nullptr;
}

void Creature::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("is_player", is_player);
    fields("figure", figure);
    fields("radius", radius);
    fields("height", height);
    fields("mass", mass);
    fields("walk_speed", walk_speed);
    fields("run_speed", run_speed);
    fields("sprint_speed", sprint_speed);
    fields("acceleration", acceleration);
    fields("turn_speed", turn_speed);
    fields("jump_speed", jump_speed);
    fields("sidesteps", sidesteps);
    fields("onDeath", onDeath);
    fields.Check(radius > 0 && radius <= Crowd::kLargestRadius, "radius", "a radius above 0, up to 0.8");
    fields.Check(mass > 0, "mass", "a mass above 0");
    fields.Operation("Kill", this, &Creature::Kill);
}

void Creature::Twist(Vector3 direction) {
    twist_toward = direction;
    twisting = true;
}

void Creature::Kill() {
    // A second call ends here, so onDeath fires once for each life. The flag must be set before
    // RefreshPresence, which reads it to take the body out of the crowd.
    if (std::exchange(dead, true)) return;
    if (receiver) receiver->health = 0;
    if (weapons) weapons->Fall();
    // Velocity is left alone: Walk brakes it, so a runner slides to a halt. The twist likewise
    // unwinds over the next frames.
    course = facing = twist_toward = {};
    goal.reset();
    RefreshPresence();
    if (animator) animator->SetTrigger("death");
    onDeath.Emit();
}

void Creature::Revive() {
    // The living are healed as well; the rest is for the dead alone.
    if (receiver) receiver->Restore();
    if (!std::exchange(dead, false)) return;
    stride = Stride::Standing;
    if (animator) animator->Restart();
    RefreshPresence();
    if (agent && agent->IsActiveAndEnabled()) {
        // Enabling is what enlists an agent.
        agent->SetEnabled(false);
        agent->SetEnabled(true);
    }
}

void Creature::SetAsMainPlayer() {
    if (main_player && main_player != this) main_player->is_player = false;
    main_player = this;
    is_player = true;
    // Without an agent the player's team stays what it was.
    if (agent) Team::PlayerTeam = agent->GetTeam();
}

Vector3 Creature::Chest() const {
    return Position() + Vector3::Up() * (carrier ? kSeatedChest : height * kChestShare);
}

float Creature::SpeedOf(Gait gait) const {
    // In the saddle the mount's speeds and its speed_factor count, and the rider's own do not.
    const Creature& body = Carrier();
    const float speed = gait == Gait::Walk  ? body.walk_speed
                        : gait == Gait::Run ? body.run_speed
                                            : body.sprint_speed;
    return speed * body.speed_factor;
}

float Creature::GapTo(const Creature& other) const {
    // Just the other's radius is taken off, so the gap differs with who asks, and is negative once
    // the middle is inside the other's edge. Middles 2 m apart and a radius of 0.42 give 1.58.
    return (other.Feet() - Feet()).Flat().Length() - other.Carrier().radius;
}

void Creature::SetFigure(SceneObject& value) {
    figure = &value;
    animator = value.GetComponent<Animator>();
    renderer = value.GetComponent<ModelRenderer>();
    if (!animator) return;
    animator->SetBool("ride", IsRiding());
    // Makes the next ShowStride send its flags to the new animator if the body is moving.
    stride = Stride::Standing;
}

void Creature::SetDye(Color dye) {
    if (renderer) renderer->dye = dye;
}

void Creature::Flash() {
    flash = kFlashTime;
}

void Creature::OnCreate() {
    agent = GetComponent<SoldierAgent>();
    receiver = GetComponent<DamageReceiver>();
    weapons = GetComponent<WeaponManager>();
    rider = GetComponent<Rider>();
    mount = GetComponent<Mount>();
    SetFigure(Figure());
}

void Creature::OnEnable() {
    if (is_player) SetAsMainPlayer();
    RefreshPresence();
}

void Creature::OnDisable() {
    RefreshPresence();
}

void Creature::OnUpdate() {
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    // A rider is moved by no step of his own; the mount walks in its own update.
    if (!carrier) {
        Walk(seconds);
        ShowStride();
    }
    if (twisting) ShowTwist(seconds);
    if (flash > 0) {
        // Stopping at exactly 0 makes the last blend pure white, which restores the figure's
        // colour. With 0.11 s of 0.22 left the tint is at half strength.
        flash = std::max(flash - seconds, 0.0f);
        if (renderer) renderer->material.color = Lerp(Color::White(), kFlashColor, flash / kFlashTime);
    }
}

void Creature::SetCarrier(Creature* value) {
    // These two act on Carrier(), so they must come before the carrier changes: on dismounting
    // they halt the mount being left, and on mounting they clear the orders the man had on foot.
    Stop();
    Face({});
    velocity = {};
    altitude = climb = 0;
    if (carrier) carrier->ridden_by_player = false;
    if (value) value->ridden_by_player = is_player;
    carrier = value;
    stride = Stride::Standing;
    if (animator) {
        // ShowStride does not run in the saddle, so nothing else would lower these flags.
        for (const char* name : {"move", "run", "sprint"}) animator->SetBool(name, false);
        animator->SetBool("ride", IsRiding());
    }
    RefreshPresence();
}

void Creature::RefreshPresence() {
    // A rider takes no slot, as his mount's body stands for both. A negative slot means not
    // enlisted, which makes repeated calls harmless.
    const bool stands = IsActiveAndEnabled() && !dead && !carrier;
    if (stands && crowd_slot < 0) Crowd::Join(*this);
    if (!stands && crowd_slot >= 0) Crowd::Leave(*this);
}

void Creature::ShowStride() {
    // This is the body's own velocity, without the crowd's push, so someone jostled while standing
    // does not move his legs.
    const float speed = velocity.Length();
    const auto reaches = [&](Stride next, float threshold) {
        // A stride already reached is kept down to a lower speed, lest the figure flicker between
        // two. With the default speeds running begins above 2.7 and lasts until 2.16.
        return speed > (stride >= next ? threshold * kStrideLag : threshold);
    };
    Stride now = Stride::Standing;
    if (reaches(Stride::Walking, kStirring)) now = Stride::Walking;
    if (reaches(Stride::Running, (walk_speed + run_speed) / 2)) now = Stride::Running;
    if (reaches(Stride::Sprinting, (run_speed + sprint_speed) / 2)) now = Stride::Sprinting;
    if (std::exchange(stride, now) == now || !animator) return;
    // The flags add up: a sprinter has all three set.
    animator->SetBool("move", now >= Stride::Walking);
    animator->SetBool("run", now >= Stride::Running);
    animator->SetBool("sprint", now >= Stride::Sprinting);
}

void Creature::ShowTwist(float seconds) {
    Vector2 wanted;
    if (twist_toward != Vector3{}) {
        // The wanted direction is in world space, so it is measured afresh each frame as the body
        // turns beneath it. A target 170 degrees round is held at 110, which takes about 0.26 s to
        // reach from straight ahead.
        const Vector3 local = Object().Rotation().Inverse() * twist_toward;
        wanted = {Clamp(Degrees(std::atan2(local.x, local.z)), -kMostTwist, kMostTwist),
                  Clamp(Degrees(std::atan2(-local.y, local.Flat().Length())), -kMostBow, kMostBow)};
    }
    const float step = kTwistSpeed * seconds;
    twist = {MoveTowards(twist.x, wanted.x, step), MoveTowards(twist.y, wanted.y, step)};
    // Stays true after letting go until the spine is straight again. The frame that gets there
    // still runs on and passes -1 for the bone, and then OnUpdate stops calling.
    twisting = twist != Vector2{} || twist_toward != Vector3{};
    const Model* model = renderer ? renderer->GetModel() : nullptr;
    if (!animator || !model) return;
    animator->TurnBone(twisting ? model->FindBone(spine_bone) : -1, Quaternion::Euler({twist.y, twist.x, 0}));
}

}  // namespace Marrowvale
