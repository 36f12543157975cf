/*
 * Answers the yes-or-no questions that steer a creature's brain, mostly from its navigator, its
 * agent and its last damager. The search for an enemy also acts: on success it sets the target.
 * The decisions are const while they answer, so what a search must remember between calls, the
 * nearest enemy and how long he stays valid, is kept in the creature's navigator. Checks on a
 * soldier share one routine that picks whom to ask about and leaves the test itself to `Holds`.
 */
#include "army/creature/decisions.h"

#include "army/command/soldier_agent.h"
#include "army/creature/brain.h"
#include "army/creature/damage.h"
#include "army/creature/navigator.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"

namespace Marrowvale::Decisions {
namespace {

constexpr float kNearestLasts = 0.7f;  // seconds until he looks whether another has come nearer
constexpr float kUponHim = 11;
constexpr float kGallop = 6.5f;
constexpr float kLastResort = 1e5f;  // added to a squared distance

// Compares squares to spare a root: faster than 6.5 means a squared speed above 42.25. A soldier
// without a body isn't galloping.
bool IsGalloping(const SoldierAgent& soldier) {
    return soldier.animal && soldier.animal->Velocity().LengthSquared() > kGallop * kGallop;
}

}  // namespace

bool Arrived::Decide(Brain& brain) const {
    return brain.navigator->HasArrived();
}

bool InFormation::Decide(Brain& brain) const {
    return brain.agent && brain.agent->IsInFormation();
}

void LookFor::Describe(Fields& fields) {
    fields("range", range);
    fields("angle", angle);
    fields("random", random);
    fields("on_foot", on_foot);
    fields("move", move);
    fields("keeps", keeps);
}

// Without `move` only the navigator learns of the target; with it, the brain is told and takes it
// from there.
bool LookFor::Decide(Brain& brain) const {
    Creature* enemy = Find(brain);
    if (!enemy) return false;
    if (move) {
        brain.SetTarget(&enemy->Object());
    } else {
        brain.navigator->SetTarget(&enemy->Object(), false);
    }
    return true;
}

// Tries the cheapest answer first: the foe he already has, then the remembered nearest, and only
// then a full search. Without an agent he has no enemies to look for.
Creature* LookFor::Find(Brain& brain) const {
    if (!brain.agent) return nullptr;
    Creature* quarry = keeps ? brain.navigator->TargetCreature() : nullptr;
    if (quarry && !quarry->IsDead() && brain.agent->IsSoldierEnemy(quarry->agent) &&
        IsInView(*brain.creature, quarry->Feet()))
        return quarry;
    if (random) return FindAny(brain);
    Navigator& navigator = *brain.navigator;
    Creature* known = navigator.nearest_enemy;
    const bool recent = Scene::Now() < navigator.nearest_enemy_until;
    // The remembered enemy is tested again with this decision's own range and angle, because other
    // searches of the same creature share the memory. A remembered null doesn't count, so after a
    // fruitless search the next call searches afresh.
    if (recent && known && !known->IsDead() && IsInView(*brain.creature, known->Feet())) return known;
    navigator.nearest_enemy = FindNearest(brain);
    navigator.nearest_enemy_until = Scene::Now() + kNearestLasts;
    return navigator.nearest_enemy;
}

// Range is measured in space, but the angle along the ground, so height doesn't narrow the view.
// An angle of 120 allows 60 degrees to either side.
bool LookFor::IsInView(const Creature& searcher, Vector3 position) const {
    const Vector3 way = position - searcher.Feet();
    return way.LengthSquared() <= range * range &&
           (angle >= 360 || Angle(searcher.Object().Forward(), way.Flat()) <= angle / 2);
}

Creature* LookFor::FindAny(Brain& brain) const {
    const Team* team = Teams::GetRandomValidTeam(brain.agent->GetTeam()->EnemyTeams, 0);
    if (!team) return nullptr;
    // A copy, because the filter below strikes out soldiers and must not touch the team's own
    // list. The team is drawn before anyone's view is tested, and no other team is tried if it has
    // nobody in view.
    std::vector<SoldierAgent*> soldiers = team->Soldiers;
    std::erase_if(soldiers, [&](const SoldierAgent* soldier) {
        return !soldier->animal || !IsInView(*brain.creature, soldier->animal->Feet());
    });
    const SoldierAgent* drawn = Random::Shared().Pick(soldiers);
    return drawn ? drawn->animal.Get() : nullptr;
}

// Relies on `Positions()` and `Soldiers` running in the same order, as one index serves both.
Creature* LookFor::FindNearest(Brain& brain) const {
    const Vector3 feet = brain.creature->Feet();
    Creature* nearest = nullptr;
    float best = kInfinity;
    for (Team* team : brain.agent->GetTeam()->EnemyTeams) {
        const std::vector<Vector3>& positions = team->Positions();
        std::size_t found = positions.size();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            float distance = DistanceSquared(positions[i], feet);
            if (distance >= best) continue;
            // Beyond 11 metres a galloping rider ranks behind anybody within about 316 metres. At
            // 12 metres he scores 144 + 100000, so a man on foot at 50 metres, with 2500, is
            // chosen instead.
            if (on_foot && distance > kUponHim * kUponHim && IsGalloping(*team->Soldiers[i]))
                distance += kLastResort;
            // The penalty may have put him behind the best so far, hence the second comparison.
            if (distance >= best || !IsInView(*brain.creature, positions[i])) continue;
            best = distance;
            found = i;
        }
        // An index still equal to the size means that this team had nobody nearer, and the find
        // from an earlier team stands.
        if (found < positions.size()) nearest = team->Soldiers[found]->animal;
    }
    return nearest;
}

void SoldierCheck::Describe(Fields& fields) {
    fields("check", check);
}

bool SoldierCheck::Decide(Brain& brain) const {
    const Creature* target = brain.navigator->TargetCreature();
    const SoldierAgent* soldier = nullptr;
    if (check == Whom::Self) soldier = brain.agent;
    if (check == Whom::Target && target) soldier = target->agent;
    // `Holds` takes a reference, so having no soldier to ask about must end here, as a no.
    return soldier && Holds(*soldier);
}

void CheckCommand::Describe(Fields& fields) {
    SoldierCheck::Describe(fields);
    fields.Required("command", command);
}

bool CheckCommand::Holds(const SoldierAgent& soldier) const {
    return soldier.GetDivision().Command() == command;
}

void CheckDivision::Describe(Fields& fields) {
    SoldierCheck::Describe(fields);
    fields.Required("division", division);
}

bool CheckDivision::Holds(const SoldierAgent& soldier) const {
    return soldier.DivisionEnum() == division;
}

void CheckTeam::Describe(Fields& fields) {
    SoldierCheck::Describe(fields);
    fields.Required("team", team);
}

bool CheckTeam::Holds(const SoldierAgent& soldier) const {
    return soldier.GetTeamEnum() == team;
}

// `name` may be left out, since only three of the comparisons read it.
void CheckDameger::Describe(Fields& fields) {
    fields.Required("compare", compare);
    fields("name", name);
}

bool CheckDameger::Decide(Brain& brain) const {
    const DamageReceiver* receiver = brain.creature->receiver;
    const SceneObject* damager = receiver ? receiver->last_damager.Get() : nullptr;
    // With nobody to compare, every question but `IsNull` is answered no.
    if (!damager) return compare == Compare::IsNull;
    const SceneObject* target = brain.navigator->Target();
    const auto distance = [&](const SceneObject& object) {
        return Distance(object.Position(), brain.Position());
    };
    switch (compare) {
        case Compare::IsNull: return false;
        case Compare::isTransformVar: return damager == Scene::FindNamed(name);
        case Compare::IsInRuntimeSet: return damager->tag == name;
        // A part of the name is enough: "Archer" matches "Archer 12".
        case Compare::HasName: return damager->name.find(name) != std::string::npos;
        case Compare::isTarget: return damager == target;
        case Compare::isEnemy: return SoldierAgent::AreEnemies(&brain.Object(), damager);
        // Without a target any damager counts as closer, so he can be turned on at once.
        case Compare::isCloserThanTarget: return !target || distance(*damager) < distance(*target);
    }
    return false;
}

}  // namespace Marrowvale::Decisions
