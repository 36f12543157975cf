/*
 * Makes a creature rideable and its charge dangerous. Each update it checks the speed, and a
 * ridden mount at a gallop looks just ahead of its breast: a spear set against it strikes it, and
 * otherwise it tramples a foe. A wound from a spear makes it rear, after which its rider is set on
 * the attacker. Its death throws the rider, and may remove the carcass after a time.
 */
#include "army/creature/mount.h"

#include "army/creature/battle_effects.h"
#include "army/creature/crowd.h"
#include "army/creature/navigator.h"
#include "army/creature/rider.h"
#include "army/creature/weapon_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/model/model.h"
#include "platform/render/model_renderer.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"

namespace Marrowvale {
namespace {

constexpr std::string_view kRearing = "Neigh";
constexpr float kRearingTime = 1;
constexpr float kRearingHop = 0.4f;
constexpr float kBoltDistance = 30;
constexpr float kTrampleReach = 0.5f;  // around the point of its breast
constexpr float kTramplePause = 0.15f;
constexpr float kTrampleShove = 5;
constexpr float kTrampleStagger = 0.6f;
constexpr float kTrampleDrag = 0.12f;  // the share of its speed that each body costs it
constexpr float kThrownTime = 1.5f;    // seconds that a rider lies where his mount fell
constexpr float kFallHarm = 40;
constexpr float kSpearPoint = 1.6f;  // how far ahead of a man his levelled spear meets a horse
constexpr float kFacesIt = 0.5f;     // the cosine of the widest angle at which a spear is set against it
constexpr float kHeardSpeed = 3;
constexpr float kHoofbeatPause = 0.4f;

}  // namespace

Mount* Mount::FindFree(Vector3 position, float range) {
    return FindNearest(GetAll(), position, range,
                       [](const Mount& mount) { return mount.IsActiveAndEnabled() && mount.IsFree(); });
}

void Mount::Describe(Fields& fields) {
    DamageDealer::Describe(fields);
    fields("seat", seat);
    fields("seat_bone", seat_bone);
    fields("trample_speed", trample_speed);
    fields("carcass_time", carcass_time);
    fields("hoof_sound", hoof_sound);
    fields("cry_sound", cry_sound);
    fields("dust", dust);
}

bool Mount::IsFree() const {
    return creature && !creature->IsDead() && !rider;
}

// While it rears, further calls do nothing, so neither the stagger nor the wait in `Recover` is
// started twice.
void Mount::Neigh(SceneObject* attacker) {
    if (IsRearing()) return;
    creature->Stop();
    creature->Stagger(kRearingTime);
    creature->Jump(kRearingHop);
    if (Animator* animator = creature->GetAnimator()) animator->Play(kRearing);
    BattleEffects::Play(BattleEffects::Sound::Voice, cry_sound, Position());
    if (auto* navigator = GetComponent<Navigator>()) navigator->Stop();
    StartRoutine(Recover(attacker));
}

bool Mount::IsRearing() const {
    const Animator* animator = creature->GetAnimator();
    return animator && animator->StateName() == kRearing;
}

void Mount::Bolt() {
    // Halfway between ahead and right, so 30 metres take it about 21 forward and 21 to the side.
    const Vector3 away = (Object().Forward() + Object().Right()).Normalized();
    const Vector3 refuge = Position() + away * kBoltDistance;
    if (auto* navigator = GetComponent<Navigator>()) return navigator->SetDestination(refuge);
    creature->MoveTo(refuge);
}

// While it rears, the seat follows the bone's pose, so that the rider rises with its back. If the
// renderer, the model or the bone can't be found, he keeps the resting seat. The animator needs no
// check here, because `IsRearing` is true only when there is one.
Transform Mount::Seat() const {
    const Transform at_rest{seat, {}};
    if (!IsRearing()) return at_rest;
    const auto* renderer = creature->Figure().GetComponent<ModelRenderer>();
    const Model* model = renderer ? renderer->GetModel() : nullptr;
    const int bone = model ? model->FindBone(seat_bone) : -1;
    return bone < 0 ? at_rest
                    : creature->GetAnimator()->Pose(*model)[static_cast<std::size_t>(bone)] * at_rest;
}

void Mount::OnCreate() {
    creature = GetComponent<Creature>();
    // The mount is named as the attacker in its own blows, not its rider.
    owner = &Object();
    creature->onDeath.Connect(this, &Mount::Fall);
}

void Mount::OnUpdate() {
    const float speed = creature->Velocity().Length();
    const bool gallops = speed >= trample_speed && !creature->IsDead();
    if (dust) dust->SetActive(gallops);
    // A riderless mount tramples nobody, however fast it runs.
    if (gallops && rider && Scene::HasReached(next_trample)) Trample();
    if (speed > kHeardSpeed && Scene::HasReached(next_hoofbeat)) {
        next_hoofbeat = Scene::Now() + kHoofbeatPause;
        BattleEffects::Play(BattleEffects::Sound::Hoof, hoof_sound, Position());
    }
}

void Mount::Fall() {
    // Held in a local, so that the rest doesn't depend on `rider` once he has dismounted.
    if (Rider* thrown = rider) {
        thrown->Dismount();
        // He goes down with it, and is a while getting up.
        if (auto* man = thrown->GetComponent<Creature>(); man && !man->IsDead()) {
            man->Stagger(kThrownTime);
            // Pure harm passes his armour but still grows with his speed: 40 at rest, 48 if he is
            // moving at 4.
            if (man->receiver) man->receiver->Receive({.amount = kFallHarm, .pure = true});
        }
    }
    // A negative time leaves the carcass lying.
    if (carcass_time >= 0) Object().Destroy(carcass_time);
}

// Bodies with a mount are passed over in both searches, which leaves out other horses and, since
// riders stand in the crowd as their mounts, the men on them. Each search is finished before the
// next begins, as the crowd's list lasts only until the next call.
void Mount::Trample() {
    const Vector3 breast = Position() + Object().Forward() * creature->radius;
    // A levelled spear reaches it before its hooves reach the man who holds it.
    Creature* spearman = FindFirst(Crowd::NearNow(breast, kSpearPoint), [&](const Creature& body) {
        return !body.mount && MayHarm(*creature, body) && IsSetAgainst(body);
    });
    if (spearman) return Impale(*spearman);
    Creature* victim = FindFirst(Crowd::NearNow(breast, kTrampleReach), [&](const Creature& body) {
        // The last man trampled is skipped, or the horse would strike him again every 0.15 seconds
        // while it runs over him.
        return !body.mount && &body != last_trampled && MayHarm(*creature, body);
    });
    if (!victim) return;
    last_trampled = victim;
    next_trample = Scene::Now() + kTramplePause;
    Hit(*victim);
    // Stagger and shove follow even when a shield caught the hooves, as the result of the hit
    // isn't asked.
    victim->Stagger(kTrampleStagger);
    victim->Shove((victim->Position() - Position()).Flat().Normalized() * kTrampleShove);
    creature->Shove(creature->Velocity() * (-kTrampleDrag * creature->mass));
}

// Needs a man for whom `IsSetAgainst` has just held, since his weapon is used without a check.
void Mount::Impale(Creature& man) {
    next_trample = Scene::Now() + kTramplePause;
    Weapon& spear = *man.weapons->Equipped();
    // Both factors multiply: strength 1.2 with 2 against cavalry deals 2.4 times the spear's
    // damage.
    spear.Hit(*creature, man.weapons->strength * spear.against_cavalry);
    // The blow may have killed it, and a dead horse must not rear. If the wound has already made
    // it rear, this call changes nothing.
    if (!creature->IsDead()) Neigh(&man.Object());
}

// A spear counts only in the hands of a man who has his footing and faces the horse to within 60
// degrees.
bool Mount::IsSetAgainst(const Creature& man) const {
    const Weapon* weapon = man.weapons ? man.weapons->Equipped() : nullptr;
    const Vector3 toward = (Position() - man.Position()).Flat().Normalized();
    return weapon && weapon->halts_horses && !man.IsStaggered() && !man.IsAirborne() &&
           Dot(man.Object().Forward(), toward) > kFacesIt;
}

// The attacker is held by a `Ref` and tested after the wait, as he may be gone by then. The rider
// too is looked up only then, so one who was thrown meanwhile gets no order.
Routine Mount::Recover(Ref<SceneObject> attacker) {
    co_await Wait::Seconds(kRearingTime);
    // It is the rider who thinks for the two of them.
    auto* navigator = rider ? rider->GetComponent<Navigator>() : nullptr;
    if (navigator && attacker) navigator->SetTarget(attacker);
}

}  // namespace Marrowvale
