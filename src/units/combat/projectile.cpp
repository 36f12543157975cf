/*
 * Flies a shot along a sinking or bending course until it strikes or its time runs out. Launch
 * aims it and fills in the damage, shooter and target, OnUpdate moves it frame by frame, and
 * OnContact deals the damage. Both endings destroy the object.
 */
#include "units/combat/projectile.h"

#include "core/game/the_game.h"
#include "core/services/the_audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/collider.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "units/character/character.h"
#include "units/combat/destructible.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

constexpr float kCurveStretch = 1.25f;
constexpr float kShortestCurve = 0.01f;

}  // namespace

Projectile* Projectile::Launch(Template& source, Vector3 from, Destructible& target, int damage,
                               Selectable* shooter) {
    // The aim is taken once, here. The shot does not steer after a target that moves later.
    const Vector3 dir = (target.GetCenter() - from).Normalized();
    auto* shot = Scene::Instantiate(source, from, Quaternion::LookRotation(dir)).GetComponent<Projectile>();
    if (!shot) return nullptr;
    shot->dir = dir;
    shot->damage = damage;
    shot->shooter = shooter;
    shot->target = &target;
    shot->aimed = true;
    return shot;
}

void Projectile::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("damage", damage);
    fields.Check(damage >= 0, "damage", "a damage of 0 or more");
    fields("speed", speed);
    fields.Check(speed >= 0, "speed", "a speed of 0 or more");
    fields("duration", duration);
    fields.Check(duration >= 0, "duration", "a time of 0 or more");
    fields("gravity", gravity);
    fields("shoot_sound", shoot_sound);
}

// The distance flown is counted from the start of the flight, so a curve set later would begin
// partly used up.
void Projectile::SetInitialCurve(Vector3 direction, float dist) {
    curve_dir = direction;
    curve_dist = dist * kCurveStretch;
}

void Projectile::OnCreate() {
    if (auto* collider = GetComponent<Collider>()) {
        Contacts& contacts = collider->WatchContacts();
        contacts.swept = true;
        contacts.onEnter.Connect(this, &Projectile::OnContact);
    }
}

void Projectile::OnStart() {
    // Covers a shot whose `target` was assigned without Launch.
    aimed = aimed || target;
    TheAudio::SFX3D("projectile", shoot_sound, Position());
}

void Projectile::OnUpdate() {
    if (TheGame::Get()->IsPaused()) return;
    const float seconds = Time::Delta();
    const float flown = timer * speed;
    const bool curving = curve_dist > kShortestCurve && curve_dist > flown;

    // The blend runs from 0 to 1 along the curve. For a `dist` of 8 the curve is 10 long; at speed
    // 20, after 0.25 seconds, 5 is flown and the course lies halfway between `curve_dir` and
    // `dir`. Curves of 0.01 or less are skipped, which also keeps this from dividing by zero.
    const Vector3 course = curving ? Lerp(curve_dir, dir, flown / curve_dist) : dir;
    // Gravity waits for the end of the curve, so `dir` stays a fixed goal for the blend.
    if (!curving) dir += Vector3::Down() * (gravity * seconds);
    Object().SetPose(Position() + course * (speed * seconds),
                     Quaternion::LookRotation(curving ? course : dir));

    timer += seconds;
    if (timer > duration) Object().Destroy();
}

void Projectile::OnContact(Collider* other) {
    auto* struck = other->Object().GetComponentInParents<Destructible>();
    // Once the target of an aimed shot is gone, no destructible matches it, and the shot flies on
    // until its duration ends.
    if (!struck || ((aimed || target) && struck != target)) return;
    if (shooter_character) {
        struck->TakeDamage(shooter_character.Get(), damage);
    } else {
        struck->TakeDamage(shooter.Get(), damage);
    }
    Object().Destroy();
}

}  // namespace Marrowvale
