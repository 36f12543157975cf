#include "army/creature/order_tasks.h"

#include "army/command/soldier_agent.h"
#include "army/creature/brain.h"
#include "army/creature/decisions.h"
#include "army/creature/navigator.h"

namespace Marrowvale::Tasks {
namespace {

constexpr float kFollowDistance = 2.5f;
constexpr float kFollowSpread = 0.45f;  // for each root of a follower: a throng needs room
constexpr float kPursuitDistance = 1.2f;

/// Drops what he was doing, and takes his place in the formation, or goes to where his division draws up
/// when it has too few men to be laid out. False for a disbanded division.
bool FallIn(Brain& brain) {
    brain.navigator->Stop();
    brain.navigator->ClearTarget();
    brain.navigator->hurries = false;
    if (!brain.agent) return false;
    const Formation& formation = brain.agent->GetDivision().formation;
    if (brain.agent->IsInFormation()) {
        brain.navigator->SetDestination(formation.GetDestination(brain.agent) + formation.Standoff());
    } else if (formation.DrawsUp()) {
        brain.navigator->SetDestination(formation.Place());
    } else {
        return false;
    }
    return true;
}

}  // namespace

void Halt::Start(Brain& brain) const {
    // A disbanded division takes note as well, since that is where it will form up.
    Division* division = brain.agent ? &brain.agent->GetDivision() : nullptr;
    if (division && !division->hasSetDestination) division->SetDestination(division->Center(), {});
    if (!FallIn(brain)) brain.SetDestination(brain.creature->Feet());
}

void GoToPoint::Start(Brain& brain) const {
    if (!brain.agent) return;
    Division& division = brain.agent->GetDivision();
    division.SetDestination(division.ordered_point, division.ordered_facing);
    if (!FallIn(brain)) brain.SetDestination(division.ordered_point);
}

void FollowLeader::Start(Brain& brain) const {
    FallIn(brain);
    brain.navigator->hurries = true;
}

void FollowLeader::Update(Brain& brain) const {
    const SoldierAgent* leader = brain.agent ? brain.agent->GetTeam()->Leader() : nullptr;
    if (!leader || leader == brain.agent) return;
    const auto followers = static_cast<float>(brain.agent->GetDivision().Soldiers.size());
    brain.navigator->follow_distance = kFollowDistance + kFollowSpread * std::sqrt(followers);
    brain.SetTarget(&leader->Object());
}

void PursueFocus::Start(Brain& brain) const {
    FallIn(brain);
    brain.navigator->follow_distance = kPursuitDistance;
}

void PursueFocus::Update(Brain& brain) const {
    if (!brain.agent) return;
    Division& division = brain.agent->GetDivision();
    if (!division.focused_enemy || !division.focused_enemy->IsAlive()) {
        const Creature* nearest = Decisions::LookFor().Find(brain);
        division.focused_enemy = nearest ? nearest->agent : nullptr;
    }
    if (!division.focused_enemy) return brain.navigator->ClearTarget();
    SceneObject* enemy = &division.focused_enemy->Object();
    brain.SetTarget(enemy);
    // The formation goes on to the next enemy also while the player is speaking to another division.
    if (brain.agent->IsInFormation()) division.SetTarget(enemy);
}

}  // namespace Marrowvale::Tasks
