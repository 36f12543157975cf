#pragma once

#include "army/soldiers/barrack.h"
#include "army/soldiers/soldier_work.h"
#include "units/actions/action_visit.h"
#include "units/jobs/work_fight.h"

namespace Marrowvale {

/// Walks to a barrack and opens its recruitment.
class ActionBarrack final : public ActionVisit<Barrack> {};

/// Defends the colony against the enemy nearest to a barrack.
class SoldierWorkFight final : public FightJob<SoldierWorkBasic> {};

}  // namespace Marrowvale
