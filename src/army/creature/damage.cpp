/*
 * Turns a blow into lost health. A dealer scales its damage and hands it to the victim's receiver,
 * which first gives a shield the chance to catch it, then takes off armour, adds for speed and
 * lowers the health. The wound is shown before the creature is killed, and the signals go out
 * last, when the health is settled. A blow that a shield catches changes neither health nor last
 * damager, and emits no signal.
 */
#include "army/creature/damage.h"

#include "army/command/soldier_agent.h"
#include "army/creature/battle_effects.h"
#include "army/creature/creature.h"
#include "army/creature/mount.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"

namespace Marrowvale {
namespace {

constexpr float kDamagePerSpeed = 0.05f;
constexpr float kLeastDamage = 1;
constexpr float kShieldCover = 0.3f;  // the cosine of the widest angle that a shield covers
// The whole body's state: a thrust on the run or from the saddle is only an overlay, and lacks the weight.
constexpr std::string_view kSpearStab = "thrust";

Creature* CreatureOf(const SceneObject* object) {
    return object ? object->GetComponentInParents<Creature>() : nullptr;
}

}  // namespace

// Comparing carriers rules out the attacker himself as well as a rider and his own mount. A
// creature without an agent has no team, so no alliance spares it or restrains it.
bool DamageDealer::MayHarm(const Creature& attacker, const Creature& victim) {
    if (victim.IsDead() || &attacker.Carrier() == &victim.Carrier()) return false;
    return !attacker.agent || !victim.agent ||
           !attacker.agent->GetTeam()->IsFriendOf(victim.agent->GetTeam());
}

void DamageDealer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("damage", damage);
    fields("hit_sound", hit_sound);
    fields("onHit", onHit);
}

// Friend and foe aren't told apart here, so a caller that must spare friends asks `MayHarm` first,
// as the searches for a missile's or a trampling horse's victim do.
bool DamageDealer::Hit(Creature& victim, float factor) {
    if (!victim.receiver || !victim.receiver->Receive({damage * factor, owner, this})) return false;
    BattleEffects::Play(BattleEffects::Sound::Impact, hit_sound, victim.Position());
    return true;
}

void Armor::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("protection", protection);
    fields("block_chance", block_chance);
}

void DamageReceiver::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("max_health", max_health);
    fields("armor", armor);
    fields("multiplier", multiplier);
    fields("hurt_sound", hurt_sound);
    fields("death_sound", death_sound);
    fields("block_sound", block_sound);
    fields("hit_effect", hit_effect);
    fields("block_effect", block_effect);
    fields("fall_effect", fall_effect);
    fields("onDamaged", onDamaged);
    fields.Check(max_health > 0, "max_health", "health above 0");
}

bool DamageReceiver::Receive(const Damage& damage) {
    if (!creature || creature->IsDead()) return false;
    const Armor* worn = creature->Figure().GetComponent<Armor>();
    if (Blocks(damage, worn)) {
        BattleEffects::Play(BattleEffects::Sound::Impact, block_sound, Position());
        BattleEffects::Show(block_effect, creature->Chest() + Object().Forward() * creature->radius);
        if (Animator* animator = creature->GetAnimator()) animator->SetTrigger("block");
        return false;
    }
    float amount = damage.amount;
    if (!damage.pure) {
        // The floor comes before the multiplier. A blow of 10 against armour 3 and protection 4
        // leaves 3, while a blow of 5 would leave -2 and is raised to 1.
        amount = std::max(amount - armor - (worn ? worn->protection : 0), kLeastDamage) * multiplier;
    }
    // Speed scales pure harm too. At a difference of 8 the factor is 1.4, so 3 becomes 4.2.
    const float speedDifference = GetSpeedDifference(damage.attacker);
    amount *= 1 + kDamagePerSpeed * speedDifference;
    health = std::max(health - amount, 0.0f);
    last_damager = damage.attacker;

    // The amount is the blow's full force, not the health lost: 12 dealt to a creature with 5 left
    // is reported as 12.
    const DamageReport report{creature, damage.attacker, damage.dealer, amount, speedDifference, health <= 0};
    ShowWound(report.killed);
    if (report.killed) creature->Kill();
    if (creature->mount && !report.killed) MountNeigh(damage.attacker);
    onDamaged.Emit(report);
    onAnyDamage.Emit(report);
    if (damage.dealer) damage.dealer->onHit.Emit(report);
    return true;
}

float DamageReceiver::GetSpeedDifference(const SceneObject* attacker) const {
    // No creature counts as standing still, so harm without an attacker grows with the victim's
    // own speed.
    const auto velocity = [](const Creature* of) { return of ? of->Velocity() : Vector3{}; };
    return Distance(velocity(creature), velocity(CreatureOf(attacker)));
}

void DamageReceiver::OnCreate() {
    creature = GetComponent<Creature>();
    Restore();
}

bool DamageReceiver::Blocks(const Damage& damage, const Armor* worn) const {
    if (damage.pure || !damage.attacker || !worn || worn->block_chance <= 0) return false;
    const Vector3 toward = (damage.attacker->Position() - Position()).Flat().Normalized();
    // An attacker 60 degrees off the front gives 0.5 and may be blocked; one at 80 degrees gives
    // about 0.17 and can't be.
    return Dot(toward, Object().Forward()) > kShieldCover && Random::Shared().Value() < worn->block_chance;
}

void DamageReceiver::MountNeigh(SceneObject* attacker) {
    const Creature* stabber = CreatureOf(attacker);
    const Animator* animator = stabber ? stabber->GetAnimator() : nullptr;
    // The attacker's animation tells a full thrust from other blows. The caller has made sure that
    // there is a mount and that it survived.
    if (animator && animator->StateName() == kSpearStab) creature->mount->Neigh(attacker);
}

void DamageReceiver::ShowWound(bool killed) {
    creature->Flash();
    BattleEffects::Show(hit_effect, creature->Chest());
    BattleEffects::Play(BattleEffects::Sound::Voice, killed ? death_sound : hurt_sound, Position());
    if (killed) {
        BattleEffects::Show(fall_effect, creature->Feet());
    } else if (Animator* animator = creature->GetAnimator()) {
        animator->SetTrigger("damaged");
    }
}

}  // namespace Marrowvale
