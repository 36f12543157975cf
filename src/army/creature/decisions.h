#pragma once

#include "army/command/orders.h"
#include "army/creature/ai_state.h"
#include "platform/scene/component.h"

namespace Marrowvale {
class Creature;
class SoldierAgent;
}  // namespace Marrowvale

/// The questions that the transitions of an `AIState` can ask.
namespace Marrowvale::Decisions {

struct Always : AIDecision {
    bool Decide(Brain&) const override { return true; }
};

struct Arrived : AIDecision {
    bool Decide(Brain& brain) const override;
};

/// His division keeps a formation.
struct InFormation : AIDecision {
    bool Decide(Brain& brain) const override;
};

/// Finds a living enemy soldier in view and makes him the target.
struct LookFor : AIDecision {
    void Describe(Fields& fields) override;
    bool Decide(Brain& brain) const override;
    /// The search alone.
    Creature* Find(Brain& brain) const;

    float range = kInfinity;
    float angle = 360;    // the width of the view, in degrees
    bool random = false;  // any enemy, rather than the nearest
    bool on_foot =
        false;           // passes over a rider at full gallop, unless he is upon him or there is nobody else
    bool move = false;   // also goes after him, with his formation if he has one
    bool keeps = false;  // stays on the foe he has while that one lives and is in view

private:
    bool IsInView(const Creature& searcher, Vector3 position) const;
    Creature* FindAny(Brain& brain) const;
    Creature* FindNearest(Brain& brain) const;
};

/// A question about one soldier.
struct SoldierCheck : AIDecision {
    enum class Whom { Self = 0, Target = 1, LastEnemyTarget = 2 };

    void Describe(Fields& fields) override;
    bool Decide(Brain& brain) const final;
    virtual bool Holds(const SoldierAgent& soldier) const = 0;

    Whom check = Whom::Self;
};

struct CheckCommand : SoldierCheck {
    void Describe(Fields& fields) override;
    bool Holds(const SoldierAgent& soldier) const override;

    Commands command = Commands::Stop;
};

struct CheckDivision : SoldierCheck {
    void Describe(Fields& fields) override;
    bool Holds(const SoldierAgent& soldier) const override;

    Divisions division = Divisions::Infantry;
};

struct CheckTeam : SoldierCheck {
    void Describe(Fields& fields) override;
    bool Holds(const SoldierAgent& soldier) const override;

    TeamEnum team = TeamEnum::Default;
};

/// A question about whoever hurt him last.
struct CheckDameger : AIDecision {
    enum class Compare {
        IsNull = 0,
        isTransformVar = 1,  // is the object of the scene called `name`
        IsInRuntimeSet = 2,  // carries the tag `name`
        HasName = 3,         // has `name` within its own
        isTarget = 4,
        isEnemy = 5,
        isCloserThanTarget = 6,
    };

    void Describe(Fields& fields) override;
    bool Decide(Brain& brain) const override;

    Compare compare = Compare::IsNull;
    std::string name;
};

}  // namespace Marrowvale::Decisions
