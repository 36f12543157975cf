#pragma once

#include "platform/resource/fields.h"
#include "units/actions/action_attack.h"
#include "units/character/character.h"
#include "units/colonists/person.h"
#include "units/combat/destructible.h"
#include "units/jobs/work_basic.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

/// Sets people on the enemy nearest to the rally point, however far off that is; `range` limits only who is
/// called. `Base` is the job class of colonists or of soldiers.
template <class Base>
class FightJob : public Base {
public:
    void Describe(Fields& fields) override {
        Base::Describe(fields);
        fields("action_attack", action_attack);
    }
    void StartWork(Person* person) override { person->GetCharacter()->AttackTarget(person->GetWorkTarget()); }
    bool CanDoWork(Person* /*person*/, Interactable* target) const override {
        return target && target->GetDestructible() && target->GetDestructible()->CanBeAttacked();
    }
    Interactable* FindBestTarget(Vector3 pos) const override {
        const Destructible* enemy = Destructible::GetNearest(AttackTeam::Enemy, pos, kWholeMap);
        return enemy ? enemy->GetInteractable() : nullptr;
    }

    ActionAttack* action_attack = nullptr;

private:
    static constexpr float kWholeMap = 999;
};

class WorkFight final : public FightJob<WorkBasic> {};

}  // namespace Marrowvale
