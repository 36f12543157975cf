/*
 * Keeps one weapon for each holster, with at most one drawn, and carries an attack through its
 * stages. Begin fixes the time of the blow, OnUpdate waits for it and calls Deliver, which strikes
 * or shoots, and Relax ends the attack after the follow-through. Aiming is a state beside
 * attacking: a raised weapon needs no windup and stays raised between shots. Updates run only
 * while one of the two holds, so whatever starts either must switch them on. An attack relies on
 * `equipped`, which is why sheathing cancels it first.
 */
#include "army/creature/weapon_manager.h"

#include "army/creature/battle_effects.h"
#include "army/creature/creature.h"
#include "army/creature/crowd.h"
#include "army/creature/missile.h"
#include "army/creature/mount.h"
#include "army/creature/rider.h"
#include "platform/anim/animator.h"
#include "platform/anim/bone_attachment.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"

namespace Marrowvale {
namespace {

constexpr float kFollowThrough = 0.35f;  // seconds after the blow
// Leaves room for a victim who steps back during the windup: with a reach of 1.2 on foot, an
// attack on him may start at 1.2 and still land at 1.8.
constexpr float kLunge = 0.6f;           // how much further a blow reaches than it set out to
constexpr float kSaddleReach = 0.7f;     // a rider leans out
// About 70 degrees to either side. A foe at 60 degrees gives 0.5 and is hit; one straight to the
// side gives 0 and is not.
constexpr float kSwingCover = 0.35f;     // the cosine of half the arc that a blow sweeps
constexpr float kMountHitChance = 0.4f;  // of a blow at a rider
constexpr float kRestVariation = 0.15f;  // keeps a rank from striking in step
constexpr float kMuzzle = 0.5f;          // ahead of the chest
constexpr float kLoftPerMetre = 0.012f;  // how far an archer leans back for a long shot

// Takes an id from 1 to `kCount`; InHolster checks that before it asks.
std::size_t SlotOf(int holster) {
    return static_cast<std::size_t>(holster - 1);
}

template <class Accept>
Weapon* LongestOf(const std::array<Ref<Weapon>, Holster::kCount>& holsters, Accept accept) {
    Weapon* best = nullptr;
    for (Weapon* weapon : holsters) {
        // Of two equally long weapons the one in the lower holster wins, as only a greater reach
        // replaces the best.
        if (weapon && accept(*weapon) && (!best || weapon->reach > best->reach)) best = weapon;
    }
    return best;
}

float ReachOf(const Weapon& weapon, const Creature& bearer) {
    return weapon.reach + (bearer.IsRiding() ? kSaddleReach : 0);
}

}  // namespace

void WeaponManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("use_holsters", use_holsters);
    fields("starting_weapons", starting_weapons);
    fields("strength", strength);
    fields("haste", haste);
    fields("accuracy", accuracy);
    fields("onEquip", onEquip);
    fields("onDraw", onDraw);
    fields.Check(haste > 0, "haste", "a factor above 0");
    fields.Check(accuracy > 0, "accuracy", "a factor above 0");
    fields.Operation("Draw", this, &WeaponManager::Draw);
}

Weapon* WeaponManager::PutInHolster(Template* source) {
    creature = GetComponent<Creature>();  // a soldier is armed before he is first switched on
    if (!source || !use_holsters || !creature) return nullptr;
    SceneObject& object = Scene::Instantiate(*source, {.parent = &creature->Figure(), .prepare = {}});
    Weapon* weapon = object.GetComponent<Weapon>();
    if (!weapon) {
        object.Destroy();
        return nullptr;
    }
    // Noted before EmptyHolster, which sheathes the old weapon and so would hide that it was in
    // his hand.
    const bool was_drawn = equipped && equipped->holster == weapon->holster;
    EmptyHolster(weapon->holster);
    holsters[SlotOf(weapon->holster)] = weapon;
    weapon->owner = &Object();
    Place(*weapon);
    if (was_drawn) Draw(weapon->holster);
    return weapon;
}

void WeaponManager::EmptyHolster(int holster) {
    Weapon* weapon = InHolster(holster);
    if (!weapon) return;
    // Sheathing drops `equipped` and any attack while the weapon still exists; only then may it be
    // destroyed.
    if (equipped == weapon) Sheathe();
    holsters[SlotOf(holster)] = nullptr;
    weapon->Object().Destroy();
}

Weapon* WeaponManager::InHolster(int holster) const {
    return holster >= 1 && holster <= Holster::kCount ? holsters[SlotOf(holster)].Get() : nullptr;
}

bool WeaponManager::Draw(int holster) {
    Weapon* weapon = InHolster(holster);
    // Drawing what is already drawn succeeds without a signal, and leaves a running attack alone.
    if (!weapon || equipped == weapon) return weapon != nullptr;
    Sheathe();
    equipped = weapon;
    Place(*weapon);
    onEquip.Emit();
    onDraw.Emit(holster);
    return true;
}

void WeaponManager::Sheathe() {
    CancelAttack();
    // `equipped` is cleared before Place looks at it, so the weapon goes to its sling or out of
    // sight instead of the hand.
    if (Weapon* weapon = std::exchange(equipped, nullptr)) Place(*weapon);
}

Weapon* WeaponManager::BestMelee() const {
    return LongestOf(holsters, [](const Weapon& weapon) { return !weapon.Shoots(); });
}

Weapon* WeaponManager::BestRanged() const {
    return LongestOf(holsters, [](const Weapon& weapon) { return weapon.Shoots() && weapon.HasAmmo(); });
}

bool WeaponManager::IsReady() const {
    // For a rider the carrier is his mount, so a staggering horse keeps him from attacking.
    return equipped && !attacking && Scene::HasReached(ready_time) && !creature->IsDead() &&
           !creature->Carrier().IsStaggered() && (!equipped->Shoots() || equipped->HasAmmo());
}

bool WeaponManager::IsInReach(const Creature& target) const {
    return equipped && creature->GapTo(target) <= ReachOf(*equipped, *creature);
}

bool WeaponManager::Attack(Creature& target) {
    return Begin(&target, target.Chest());
}

bool WeaponManager::AttackToward(Vector3 point) {
    return Begin(nullptr, point);
}

void WeaponManager::Aim(std::optional<Vector3> point) {
    // The point follows every call, while the animator hears only of a change between raised and
    // lowered.
    if (point) aim_point = *point;
    const bool raised = point && equipped && equipped->Shoots() && equipped->HasAmmo() && !creature->IsDead();
    if (std::exchange(aiming, raised) == raised) return;
    if (Animator* animator = creature->GetAnimator()) {
        animator->SetBool("aim_shoot", raised && equipped->left_handed);
        animator->SetBool("aim_throw", raised && !equipped->left_handed);
    }
    if (raised) SetUpdating(true);
    // During an attack the posture is left to the follow-through, which relaxes it later.
    if (!raised && !attacking) Relax();
}

void WeaponManager::CancelAttack() {
    // Lowers the weapon first, because Relax keeps the posture for as long as he aims. A blow not
    // yet delivered is lost, but `ready_time` stands, so cancelling does not shorten the cooldown.
    Aim(std::nullopt);
    if (attacking) Relax();
}

void WeaponManager::Fall() {
    // A blow that is due but that OnUpdate has not yet reached still lands, so the order of
    // updates within a frame does not decide it.
    if (attacking && !delivered && Scene::HasReached(blow_time)) Deliver();
    CancelAttack();
}

void WeaponManager::OnCreate() {
    creature = GetComponent<Creature>();
    for (Template* source : starting_weapons) PutInHolster(source);
    // A shooter with ammunition starts with his ranged weapon, even if a melee weapon is at hand.
    if (Weapon* first = BestRanged() ? BestRanged() : BestMelee()) Draw(first->holster);
}

void WeaponManager::OnDisable() {
    CancelAttack();
}

void WeaponManager::OnUpdate() {
    if (!attacking && !aiming) return SetUpdating(false);
    if (attacking && victim) aim_point = victim->Chest();
    TurnToAim();
    if (!attacking) return;
    if (!delivered && Scene::HasReached(blow_time)) Deliver();
    if (attacking && Scene::HasReached(blow_time + kFollowThrough)) Relax();
}

bool WeaponManager::Begin(Creature* target, Vector3 point) {
    if (!IsReady()) return false;
    victim = target;
    aim_point = point;
    attacking = true;
    delivered = false;
    // When aiming, the shot is due at once and leaves with the next update.
    blow_time = Scene::Now() + (aiming ? 0 : equipped->windup);
    const float variation = target ? Random::Shared().Range(-kRestVariation, kRestVariation) : 0;
    // A cooldown of 1.2 with haste 2 gives about 0.6 seconds. The windup and follow-through are
    // not hastened, and IsReady waits for them too, so a windup of 0.43 still allows no new attack
    // before 0.78.
    ready_time = Scene::Now() + equipped->cooldown * (1 + variation) / haste;
    if (Animator* animator = creature->GetAnimator()) {
        animator->SetTrigger(aiming ? equipped->motion + "_aimed" : equipped->motion);
    }
    SetUpdating(true);
    return true;
}

void WeaponManager::Deliver() {
    delivered = true;
    equipped->Shoots() ? Shoot() : Strike();
}

void WeaponManager::Strike() {
    BattleEffects::Play(BattleEffects::Sound::Swing, equipped->use_sound, Position());
    Creature* struck = FindVictim();
    if (!struck) return;
    // The player's blow finds the man; the others' may find the beast under him.
    if (struck->IsRiding() && victim && Random::Shared().Value() < kMountHitChance)
        struck = &struck->Carrier();
    // Looks at the carrier, so the factor holds for a rider as well as for the beast itself.
    const float against = struck->Carrier().mount ? equipped->against_cavalry : 1;
    equipped->Hit(*struck, strength * against * (creature->IsRiding() ? 1 : equipped->afoot));
}

void WeaponManager::Shoot() {
    Weapon& weapon = *equipped;
    const Vector3 chest = creature->Chest();
    const Vector3 from = chest + (aim_point - chest).Normalized() * kMuzzle;
    // Without a victim the shot goes toward a bare point, which may be far off; twice the reach is
    // the limit.
    Vector3 point = from + ClampLength(aim_point - from, victim ? kInfinity : 2 * weapon.reach);
    const float distance = Distance(from, point);
    // Leads a moving victim: at 3 metres a second and half a second of flight, by 1.5 metres.
    if (victim) point += victim->Velocity() * Missile::FlightTime(distance, weapon.missile_speed);
    // The circle grows with distance and shrinks with accuracy: 0.04 over 50 metres strays up to 2
    // metres, or 1 with accuracy 2.
    const Vector2 stray = Random::Shared().InsideCircle(weapon.scatter * distance / accuracy);
    point += {stray.x, 0, stray.y};

    --weapon.ammo;
    BattleEffects::Play(BattleEffects::Sound::Swing, weapon.use_sound, from);
    if (auto* missile = Scene::Instantiate(*weapon.missile, from).GetComponent<Missile>()) {
        missile->damage = weapon.damage * strength;
        missile->against_cavalry = weapon.against_cavalry;
        missile->Launch(*creature, point, weapon.missile_speed);
    }
    if (weapon.HasAmmo()) return;
    Aim(std::nullopt);
    // Placed again since the count is now 0, which hides an emptied throwing weapon; a bow stays
    // in sight.
    Place(weapon);
}

// Prefers the chosen victim wherever he stands within reach; failing him, takes the nearest body
// in the arc that may be harmed. Riderless mounts are passed over when there was a victim, but can
// be hit by a blow at a mere point.
Creature* WeaponManager::FindVictim() const {
    const float reach = ReachOf(*equipped, *creature) + kLunge;
    if (victim && !victim->IsDead() && creature->GapTo(*victim) <= reach) return victim;
    const Vector3 feet = creature->Feet();
    const Vector3 side = (aim_point - feet).Flat().Normalized();
    Creature* nearest = FindNearest(Crowd::NearNow(feet, reach), feet, kInfinity, [&](const Creature& body) {
        return DamageDealer::MayHarm(*creature, body) && (!victim || !body.mount || !body.mount->IsFree()) &&
               Dot((body.Position() - feet).Flat().Normalized(), side) > kSwingCover;
    });
    // The search may find the mount, and the blow is then turned to its rider.
    const Rider* rider = nearest && nearest->mount ? nearest->mount->GetRider() : nullptr;
    return rider ? rider->GetComponent<Creature>() : nearest;
}

void WeaponManager::Place(Weapon& weapon) const {
    const bool drawn = equipped == &weapon;
    const bool all_thrown = weapon.holster == Holster::kThrow && !weapon.HasAmmo();
    const Transform place =
        drawn || !weapon.sling ? Transform{}
                               : Transform{weapon.sling->position, Quaternion::Euler(weapon.sling->rotation)};
    weapon.Object().SetLocal(place);
    weapon.Object().SetActive((drawn || weapon.sling) && !all_thrown);
    auto* attachment = weapon.GetComponent<BoneAttachment>();
    if (!attachment) return;
    const std::string& hand = weapon.left_handed ? left_hand : right_hand;
    attachment->SetBone(drawn || !weapon.sling ? hand : weapon.sling->bone);
    attachment->offset = place;
}

void WeaponManager::TurnToAim() {
    const Vector3 way = aim_point - creature->Chest();
    const float distance = way.Flat().Length();
    const bool shoots = equipped && equipped->Shoots();
    if (!creature->IsRiding()) creature->Face(way);
    if (shoots) {
        // The added height grows with the square of the distance, so the slope grows evenly with
        // it: 1.2 metres at 10, 10.8 at 30.
        creature->Twist(way + Vector3::Up() * (kLoftPerMetre * distance * distance));
    } else if (creature->IsRiding()) {
        creature->Twist(way);
    }
}

void WeaponManager::Relax() {
    attacking = false;
    victim = nullptr;
    if (aiming) return;
    creature->Twist({});
    if (!creature->IsRiding()) creature->Face({});
}

}  // namespace Marrowvale
