#pragma once

#include "units/jobs/work_basic.h"

namespace Marrowvale {

class ActionAttack;
class ActionBuild;
class ActionGather;
class ActionTake;

/// Sends a builder to each site that has none.
class WorkBuild : public WorkBasic {
public:
    void Describe(Fields& fields) override;
    void StartWork(Person* person) override;
    bool CanDoWork(Person* person, Interactable* target) const override;
    Interactable* FindBestTarget(Vector3 pos) const override;

    ActionBuild* action_build = nullptr;
};

/// Staffs the workshops that can produce.
class WorkFactory : public WorkBasic {
public:
    void StartWork(Person* person) override;
    bool CanDoWork(Person* person, Interactable* target) const override;
    Interactable* FindBestTarget(Vector3 pos) const override;
};

/// Staffs the harvest zones, and after them the nodes that want workers.
class WorkHarvest : public WorkBasic {
public:
    void Describe(Fields& fields) override;
    /// In a zone, piles come before creatures and creatures before nodes.
    void StartWork(Person* person) override;
    bool CanDoWork(Person* person, Interactable* target) const override;
    Interactable* FindBestTarget(Vector3 pos) const override;

    ActionGather* action_gather = nullptr;
    ActionAttack* action_attack = nullptr;
    ActionTake* action_take = nullptr;
};

}  // namespace Marrowvale
