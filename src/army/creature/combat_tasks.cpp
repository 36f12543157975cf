#include "army/creature/combat_tasks.h"

#include "army/command/soldier_agent.h"
#include "army/command/team.h"
#include "army/creature/brain.h"
#include "army/creature/crowd.h"
#include "army/creature/damage.h"
#include "army/creature/decisions.h"
#include "army/creature/mount.h"
#include "army/creature/navigator.h"
#include "army/creature/rider.h"
#include "army/creature/weapon_manager.h"
#include "platform/math/random.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"

namespace Marrowvale::Tasks {
namespace {

constexpr float kStrikingShare = 0.8f;  // of his reach, at which he stops
constexpr float kShootingShare = 0.85f;
constexpr float kLastDash = 12;  // the distance that infantry sprint
constexpr float kSquaresUp = 3;  // the gap at which he keeps his eyes on the foe
constexpr float kBraces = 12;
constexpr float kChargingSpeed = 6;
constexpr float kBracing = 2.5f;  // the closing speed at which one who holds his ground braces for a foe
constexpr float kEarlyBlow = 1;   // the leeway of a blow that is timed ahead
constexpr float kFallBack = 6;
constexpr float kFallBackTime = 1.4f;
constexpr float kStandsGround = 3.5f;  // seconds between two falls back, so that he can be caught
constexpr float kCommitted = 5;        // the gap at which a charge can no longer be steered
constexpr float kLinedUp = 0.7f;       // the cosine of the angle within which it is aimed at the foe
constexpr float kTiltingSpeed = 14;
constexpr float kFleeing = 3;  // the speed away from a rider at which he chases rather than closes
constexpr float kOverrunTime = 3.5f;
constexpr float kLongestLead = 1;  // seconds
constexpr float kCircleStride = 9;
constexpr float kRideOn = -10;  // as a margin: no braking
constexpr float kWallRoom = 2.5f;
constexpr float kFieldMargin = 10;  // beyond his bounds, over which he turns fully back
constexpr float kHomingPull = 2;
constexpr float kAtGrips = 2.5f;  // from a foe to the comrade whom he fights
constexpr float kAtHand = 1;      // beyond his reach, at which a foe still counts as at his victim
constexpr float kBerth = 12;      // that riders give the enemy's commander at the end of a pass
constexpr float kJoinsIn = 14;    // the gap between the foot of his side and the foe at which a rider lets go
constexpr float kMakesFor = 12;   // from the commander, within which a foe who has him as his target
constexpr float kRescue = 32;     // is met by those of his men this near the foe

enum Phase { kClosing, kLeaving };

/// His target while that lives; without one he stands.
Creature* FoeOf(Brain& brain) {
    Creature* target = brain.navigator->TargetCreature();
    if (target && !target->IsDead() && brain.creature->weapons && brain.creature->weapons->Equipped())
        return target;
    brain.navigator->Stand();
    brain.first_decision = target && target->IsDead();  // he has just fallen: look for the next at once
    brain.navigator->ClearTarget();
    return nullptr;
}

Creature* NearestFoe(Brain& brain) {
    return Decisions::LookFor().Find(brain);
}

/// Whoever struck him last, while he lives and stands within reach: a man hits back at his assailant.
Creature* Assailant(const Brain& brain) {
    const Creature& self = *brain.creature;
    const SceneObject* struck_by = self.receiver ? self.receiver->last_damager.Get() : nullptr;
    Creature* assailant = struck_by ? struck_by->GetComponentInParents<Creature>() : nullptr;
    const bool near = assailant && !assailant->IsDead() && self.weapons->IsInReach(*assailant);
    return near && brain.agent->IsSoldierEnemy(assailant->agent) ? assailant : nullptr;
}

/// Whoever shot at him last, while he lives and is within reach of his bow.
Creature* BowmanAt(const Brain& brain) {
    Creature* assailant = Assailant(brain);
    const Weapon* bow = assailant && assailant->weapons ? assailant->weapons->Equipped() : nullptr;
    return bow && bow->Shoots() ? assailant : nullptr;
}

bool IsOurs(const Creature& self, const Creature& other) {
    return !other.IsDead() && other.agent && self.agent->GetTeam()->IsFriendOf(other.agent->GetTeam());
}

/// `foe` has one of his side, the commander too, at the end of his weapon, or stands at grips with one.
bool AttacksOurs(const Creature& self, const Creature& foe) {
    const Brain* brain = foe.agent ? foe.agent->brain.Get() : nullptr;
    const Creature* victim = brain && brain->navigator ? brain->navigator->TargetCreature() : nullptr;
    const Weapon* weapon = foe.weapons ? foe.weapons->Equipped() : nullptr;
    if (victim && weapon && IsOurs(self, *victim) && foe.GapTo(*victim) <= weapon->reach + kAtHand)
        return true;
    return std::ranges::any_of(Crowd::Near(foe.Feet(), kAtGrips), [&](const Creature* body) {
        return &body->Carrier() != &foe.Carrier() && IsOurs(self, *body);
    });
}

/// How far a rider rides on past `foe`, up to `overrun`: short of the enemy's commander unless he rides at
/// him, for those who stand about him would be ridden down by a charge that was meant for the line.
float RideOn(const Brain& brain, const Creature& foe, Vector3 onward, float overrun) {
    const Vector3 feet = brain.creature->Feet();
    for (const Team* enemies : brain.agent->GetTeam()->EnemyTeams) {
        const SoldierAgent* leader = enemies->Leader();
        if (!leader || !leader->IsAlive() || !leader->animal || leader->animal == &foe) continue;
        const Vector3 chief = leader->animal->Feet();
        while (overrun > kCommitted && Distance((feet + onward * overrun).Flat(), chief.Flat()) < kBerth)
            --overrun;
    }
    return overrun;
}

/// `foe` stands at grips with one of his side on foot.
bool FightsOurFoot(const Creature& self, const Creature& foe) {
    return std::ranges::any_of(Crowd::Near(foe.Feet(), kAtGrips), [&](const Creature* body) {
        return body != &foe.Carrier() && !body->mount && IsOurs(self, *body);
    });
}

/// The nearest foe within `gap` of him and `range` of `post` who attacks one of his side.
Creature* Aggressor(const Brain& brain, Vector3 post, float gap, float range) {
    const Creature& self = *brain.creature;
    Creature* nearest = nullptr;
    float best = gap;
    for (Creature* body : std::vector(Crowd::Near(self.Feet(), gap))) {
        const Rider* rider = body->mount ? body->mount->GetRider() : nullptr;
        Creature* man = rider ? rider->GetComponent<Creature>() : body;
        if (!man || man->IsDead() || !brain.agent->IsSoldierEnemy(man->agent)) continue;
        const float between = self.GapTo(*man);
        if (between >= best || Distance(post, man->Feet()) > range || !AttacksOurs(self, *man)) continue;
        best = between;
        nearest = man;
    }
    return nearest;
}

/// A foe who makes for the commander of `self`'s side, and whom too few of that side are after yet: `self`
/// goes for him if he is near enough. A line that holds would else watch its commander cut down behind it.
Creature* CommandersAssailant(const Brain& brain, int rescuers) {
    const SoldierAgent* leader = rescuers > 0 ? brain.agent->GetTeam()->Leader() : nullptr;
    if (!leader || leader == brain.agent || !leader->IsAlive() || !leader->animal) return nullptr;
    const Creature& commander = *leader->animal;
    const Creature& self = *brain.creature;
    Creature* nearest = nullptr;
    float best = kRescue;
    for (Creature* body : std::vector(Crowd::Near(commander.Feet(), kMakesFor))) {
        const Rider* rider = body->mount ? body->mount->GetRider() : nullptr;
        Creature* man = rider ? rider->GetComponent<Creature>() : body;
        if (!man || man->IsDead() || !man->agent || !brain.agent->IsSoldierEnemy(man->agent)) continue;
        const Brain* its = man->agent->brain.Get();
        const bool makes_for = its && its->navigator && its->navigator->TargetCreature() == &commander;
        const float between = self.GapTo(*man);
        if (!makes_for || between >= best) continue;
        const auto others =
            std::ranges::count_if(brain.agent->GetTeam()->Soldiers, [&](const SoldierAgent* ours) {
                return ours != brain.agent && ours->brain && ours->brain->rescuing == man;
            });
        if (others >= rescuers) continue;
        best = between;
        nearest = man;
    }
    return nearest;
}

Vector3 Toward(const Creature& from, const Creature& to) {
    return (to.Feet() - from.Feet()).Flat().Normalized();
}

/// Starts the blow early enough for it to land as the two pass.
void StrikeInPassing(Creature& self, Creature& foe) {
    const Weapon& weapon = *self.weapons->Equipped();
    const Vector3 way =
        (foe.Feet() - self.Feet()).Flat() + (foe.Velocity() - self.Velocity()) * weapon.windup;
    if (way.Length() - foe.Carrier().radius <= weapon.reach + kEarlyBlow) self.weapons->Attack(foe);
}

void CloseIn(Brain& brain, Creature& foe, Gait gait, float charging = kChargingSpeed) {
    Creature& self = *brain.creature;
    const Weapon& weapon = *self.weapons->Equipped();
    const float touching = self.Carrier().radius;
    const float within = std::max(weapon.reach * kStrikingShare, touching) + foe.Carrier().radius;
    const float gap = self.GapTo(foe);
    const Vector3 toward = Toward(self, foe);
    // On foot he meets a charge standing, with his blow already on its way.
    const bool braces = !self.IsRiding() && gap < kBraces && Dot(foe.Velocity(), toward) < -charging;
    braces ? brain.navigator->Stand() : brain.navigator->Approach(foe.Feet(), gait, within);
    self.Face(braces || gap < kSquaresUp ? toward : Vector3{});
    if (braces) StrikeInPassing(self, foe);
    if (self.weapons->IsInReach(foe)) self.weapons->Attack(foe);
}

/// `point`, or where the way there meets a wall, less room to turn.
Vector3 RoomFor(const Creature& self, Vector3 point) {
    NavMesh* mesh = NavMesh::Get();
    if (!mesh || self.IsInTheOpen(point) || mesh->IsStraightWalk(self.Feet(), point)) return point;
    return MoveTowards(mesh->Slide(point, point), self.Feet().Flat(), kWallRoom);
}

bool IsWithinRun(const Creature& self, const Creature& foe) {
    NavMesh* mesh = NavMesh::Get();
    return !mesh || self.IsInTheOpen(foe.Feet()) || mesh->IsStraightWalk(self.Feet(), foe.Feet());
}

/// Turns `heading` back toward the field once he is more than `range` from its middle.
Vector3 KeepNearTheField(const Creature& self, Vector3 heading, float range) {
    const std::optional<Vector3> middle = Teams::FieldMiddle();
    if (!middle) return heading;
    const Vector3 out = self.Feet().Flat() - *middle;
    const float beyond = (out.Length() - range) / kFieldMargin;
    if (beyond <= 0) return heading;
    return (heading - out.Normalized() * std::min(beyond, 1.0f) * kHomingPull).Normalized();
}

/// No wall stands between the two.
bool HasLineOfFire(const Creature& self, const Creature& foe) {
    const Vector3 way = foe.Chest() - self.Chest();
    return !Physics::Raycast({self.Chest(), way.Normalized()}, way.Length(), LayerMask::Of(Layer::Default));
}

/// Away from the enemy on foot within `clear` of him, each the more the nearer he is; nothing while none is.
Vector3 AwayFromFoot(const Brain& brain, float clear) {
    const Creature& self = *brain.creature;
    Vector3 away;
    if (clear <= 0) return away;
    for (const Creature* body : std::vector(Crowd::Near(self.Feet(), clear))) {
        if (body->mount || body->IsDead() || !body->agent || !brain.agent->IsSoldierEnemy(body->agent))
            continue;
        const Vector3 out = (self.Feet() - body->Feet()).Flat();
        away += out.Normalized() * std::max(1 - self.GapTo(*body) / clear, 0.0f);
    }
    return away;
}

/// Whether a rider holds back for the foot of his side who charge with him, keeping `pace` behind their
/// front until they are near the foe: riders who go in alone are beaten before the foot come up.
bool WaitsForTheFoot(Brain& brain, const Creature& foe, float pace) {
    Creature& self = *brain.creature;
    if (pace <= 0 || !self.IsRiding() || !brain.agent) return false;
    const Vector3 toward = Toward(self, foe);
    const float gap = self.GapTo(foe);
    std::optional<float> front;  // how far his foot are ahead of him toward the foe
    for (const SoldierAgent* man : brain.agent->GetTeam()->Soldiers) {
        if (man->IsPlayer() || !man->animal || man->animal->IsRiding() ||
            man->GetDivision().Command() != Commands::Charge)
            continue;
        const float ahead = Dot(man->animal->Feet() - self.Feet(), toward);
        front = std::max(front.value_or(ahead), ahead);
    }
    if (!front || gap - *front < kJoinsIn || gap < kJoinsIn) return false;
    if (*front - pace > 0) {
        brain.navigator->Approach(foe.Feet(), Gait::Run, 0);
    } else {
        brain.navigator->Stand();
        self.Face(toward);
    }
    return true;
}

}  // namespace

void ChooseWeapon::Describe(Fields& fields) {
    fields("cornered", cornered);
    fields("clear", clear);
}

void ChooseWeapon::Update(Brain& brain) const {
    WeaponManager* weapons = brain.creature->weapons;
    if (!weapons || weapons->IsAttacking()) return;
    const Weapon* ranged = weapons->BestRanged();
    const Weapon* melee = weapons->BestMelee();
    const Weapon* choice = ranged ? ranged : melee;
    if (ranged && melee && !brain.creature->IsRiding()) {
        const Creature* foe = NearestFoe(brain);
        if (foe && brain.creature->GapTo(*foe) < (weapons->Equipped() == melee ? clear : cornered))
            choice = melee;
    }
    if (choice) weapons->Draw(choice->holster);
}

void Guard::Describe(Fields& fields) {
    fields("sally", sally);
    fields("helps", helps);
    fields("strays", strays);
    fields("rescuers", rescuers);
    fields("stands", stands);
}

void Guard::Update(Brain& brain) const {
    Creature& self = *brain.creature;
    Navigator& navigator = *brain.navigator;
    const Weapon* weapon = self.weapons ? self.weapons->Equipped() : nullptr;
    if (!weapon || !brain.agent) return;
    Creature* foe = navigator.TargetCreature();
    const bool hunts = foe && !foe->IsDead() && brain.agent->IsSoldierEnemy(foe->agent);
    const Vector3 post = hunts ? self.Feet() : navigator.Destination().value_or(self.Feet());
    if (!hunts || !self.weapons->IsInReach(*foe)) foe = weapon->Shoots() ? nullptr : Assailant(brain);
    // He meets whoever comes at his place and, unless he is after a quarry of his own, goes for a foe who
    // sets upon him, a neighbour or the commander: else a charge that falls on part of a line would find the
    // rest of it idle.
    Creature* nearest = foe ? nullptr : NearestFoe(brain);
    const bool nearest_in_reach = nearest && self.weapons->IsInReach(*nearest);
    const bool looks_round = nearest && !nearest_in_reach && !hunts && !weapon->Shoots();
    Creature* aggressor = looks_round ? CommandersAssailant(brain, rescuers) : nullptr;
    brain.rescuing = aggressor ? aggressor : nearest == brain.rescuing ? nearest : nullptr;
    if (looks_round && !aggressor) aggressor = Aggressor(brain, post, helps, strays);
    if (!foe) foe = aggressor ? aggressor : nearest;

    const bool in_reach =
        foe && self.weapons->IsInReach(*foe) && (!weapon->Shoots() || HasLineOfFire(self, *foe));
    const float leash = sally + weapon->reach;
    const float from_post = foe ? Distance(post, foe->Feet()) : kInfinity;
    const bool meets = in_reach || from_post < leash || aggressor;
    if (foe && stands && !weapon->Shoots() && meets) {
        const bool rushes = aggressor && self.GapTo(*foe) > kSquaresUp;
        return CloseIn(brain, *foe, rushes ? Gait::Sprint : Gait::Run, kBracing);
    }
    // One who is shooting at his quarry need come no nearer, but none stops short of the place he was sent
    // to.
    const bool halts = in_reach && stands && (hunts || navigator.HasArrived());
    halts ? navigator.Stand() : navigator.Resume();
    if (in_reach && (halts || !weapon->Shoots() || self.IsRiding())) self.weapons->Attack(*foe);
}

void Melee::Update(Brain& brain) const {
    Creature* foe = FoeOf(brain);
    if (!foe) return;
    const float gap = brain.creature->GapTo(*foe);
    CloseIn(brain, *foe, gap < kLastDash && gap > kSquaresUp ? Gait::Sprint : Gait::Run);
}

void Skirmish::Describe(Fields& fields) {
    fields("too_near", too_near);
}

void Skirmish::Update(Brain& brain) const {
    Creature* foe = FoeOf(brain);
    Creature& self = *brain.creature;
    if (!foe || self.weapons->IsAttacking()) return;
    Brain::Memory& memory = brain.memory;
    const bool due = Scene::Now() >= memory.until;
    if (memory.phase == kLeaving) {
        if (!due) return brain.navigator->Approach(memory.point, Gait::Run, 0);
        memory = {kClosing, {}, Scene::Now() + kStandsGround};
    } else if (due && self.GapTo(*foe) < too_near) {
        memory = {kLeaving, RoomFor(self, self.Feet() - Toward(self, *foe) * kFallBack),
                  Scene::Now() + kFallBackTime};
        self.Face({});
        return brain.navigator->Approach(memory.point, Gait::Run, 0);
    }
    // A bowman whom another shoots at shoots back at him, while he can reach him.
    Creature* mark = BowmanAt(brain);
    if (!mark) mark = foe;
    const float range = self.weapons->Equipped()->reach * kShootingShare;
    const bool in_range = self.GapTo(*mark) <= range && HasLineOfFire(self, *mark);
    self.Face(in_range ? Toward(self, *mark) : Vector3{});
    if (!in_range) return brain.navigator->Approach(mark->Feet(), Gait::Run, 0);
    brain.navigator->Stand();
    self.weapons->Attack(*mark);
}

void RideDown::Describe(Fields& fields) {
    fields("overrun", overrun);
    fields("pace", pace);
}

void RideDown::Update(Brain& brain) const {
    Creature* foe = FoeOf(brain);
    if (!foe || WaitsForTheFoot(brain, *foe, pace)) return;
    Creature& self = *brain.creature;
    Brain::Memory& memory = brain.memory;
    // A horse that rears at the spears does not carry him on through the line: he fights it out there.
    if (const Mount* horse = self.Carrier().mount; horse && horse->IsRearing()) memory.phase = kClosing;
    StrikeInPassing(self, *foe);
    if (memory.phase == kLeaving) {
        const bool through = (memory.point - self.Feet()).Flat().Length() < kCommitted / 2;
        if (!through && Scene::Now() < memory.until)
            return brain.navigator->Approach(memory.point, Gait::Sprint, kRideOn);
        memory.phase = kClosing;
    }
    const float gap = self.GapTo(*foe);
    const Vector3 toward = Toward(self, *foe);
    // Two riders tilt only when they meet head on. Otherwise they would chase each other's tails for ever, so
    // they rein in and fight it out.
    const bool head_on = Dot(self.Velocity() - foe->Velocity(), toward) > kTiltingSpeed;
    // One who rides away he runs down at full gallop, aiming where the other is going.
    const bool flees = Dot(foe->Velocity(), toward) > kFleeing;
    if (foe->IsRiding() && !head_on && flees) {
        const float lead = std::min(gap / self.SpeedOf(Gait::Sprint), kLongestLead);
        self.Face({});
        return brain.navigator->Approach(foe->Feet() + foe->Velocity() * lead, Gait::Sprint, kRideOn);
    }
    if (foe->IsRiding() && !head_on) return CloseIn(brain, *foe, Gait::Sprint);
    // A man who is at grips with foot of his own side he cuts down where he stands, rather than riding on
    // through the fight and out beyond the line.
    if (!foe->IsRiding() && FightsOurFoot(self, *foe)) return CloseIn(brain, *foe, Gait::Run);
    // A rider passes another knee to knee; a man on foot he rides over.
    const Vector3 berth = Vector3{-toward.z, 0, toward.x} * (2 * foe->Carrier().radius);
    const float lead = std::min(gap / self.SpeedOf(Gait::Sprint), kLongestLead);
    const Vector3 mark = foe->Feet() + (foe->IsRiding() ? berth : foe->Velocity() * lead);
    self.Face({});
    brain.navigator->Approach(mark, Gait::Sprint, kRideOn);
    if (gap > kCommitted || !IsWithinRun(self, *foe)) return;
    const Vector3 heading = self.Carrier().Object().Forward();
    const bool lined_up = Dot(heading, toward) > kLinedUp;
    const Vector3 onward = lined_up ? (mark - self.Feet()).Flat().Normalized() : heading;
    memory = {kLeaving, RoomFor(self, self.Feet() + onward * RideOn(brain, *foe, onward, overrun)),
              Scene::Now() + kOverrunTime};
}

void Circle::Describe(Fields& fields) {
    fields("radius", radius);
    fields("field", field);
    fields("pace", pace);
    fields("clear", clear);
}

void Circle::Start(Brain& brain) const {
    // Either way round, so that no side of the field favours one end.
    brain.memory.phase = Random::Shared().Value() < 0.5f ? 1 : -1;
}

void Circle::Update(Brain& brain) const {
    Creature* foe = FoeOf(brain);
    if (!foe || WaitsForTheFoot(brain, *foe, pace)) return;
    Creature& self = *brain.creature;
    const Vector3 toward = Toward(self, *foe);
    const float off_course = Clamp((self.GapTo(*foe) - radius) / (radius / 3), -2.0f, 3.0f);
    const Vector3 along = Vector3{toward.z, 0, -toward.x} * (brain.memory.phase < 0 ? -1.0f : 1.0f);
    // Foot who come at him he leaves behind at the gallop, whoever he is shooting at: men on foot outrun a
    // horse at the canter over a few strides, and a circle round one of a crowd runs through the rest.
    const Vector3 away = AwayFromFoot(brain, clear);
    const Vector3 wish = (along + toward * off_course).Normalized() + away * 2;
    const Vector3 heading = KeepNearTheField(self, wish.Normalized(), field);
    const Vector3 ahead = self.Feet() + heading * kCircleStride;
    const bool clear_shot = self.weapons->IsInReach(*foe) && HasLineOfFire(self, *foe);
    // He eases to a canter to shoot at men on foot, and keeps at the gallop against riders.
    const Gait gait = clear_shot && !foe->IsRiding() && away.Length() == 0 ? Gait::Run : Gait::Sprint;
    brain.navigator->Approach(clear_shot ? RoomFor(self, ahead) : foe->Feet(), gait, kRideOn);
    if (clear_shot) self.weapons->Attack(*foe);
}

}  // namespace Marrowvale::Tasks
