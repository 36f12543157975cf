/*
 * Defines the jobs for building, for staffing workshops and for harvesting. Each one answers three
 * questions for the code that hands out work: which target near a point lacks a worker, whether a
 * given person can work on it, and which order starts the work. StartWork reads the target from
 * the person, so it must be set beforehand. The jobs themselves keep nothing about who is working.
 */
#include "units/jobs/works.h"

#include "platform/resource/fields.h"
#include "units/actions/action_attack.h"
#include "units/actions/action_build.h"
#include "units/actions/action_gather.h"
#include "units/actions/action_take.h"
#include "units/character/character.h"
#include "units/colonists/person.h"
#include "units/combat/destructible.h"
#include "world/construction/construction.h"
#include "world/objects/interactable.h"
#include "world/objects/item.h"
#include "world/production/factory.h"
#include "world/production/gatherable.h"
#include "world/production/zone.h"

namespace Marrowvale {

namespace {

constexpr float kWholeMap = 999;

// Lets a search that found nothing pass straight through as a null target.
template <class T>
Interactable* InteractableOf(const T* object) {
    return object ? object->GetInteractable() : nullptr;
}

}  // namespace

void WorkBuild::Describe(Fields& fields) {
    WorkBasic::Describe(fields);
    // Required, because CanDoWork calls the action without a null check.
    fields.Required("action_build", action_build);
}

Interactable* WorkBuild::FindBestTarget(Vector3 pos) const {
    return InteractableOf(Construction::GetNearestUnassigned(pos, range));
}

bool WorkBuild::CanDoWork(Person* person, Interactable* target) const {
    return action_build->CanDoAction(*person->GetCharacter(), target);
}

void WorkBuild::StartWork(Person* person) {
    Interactable* target = person->GetWorkTarget();
    // Looks at the target again, since it may be missing or no longer a construction when the work
    // starts.
    if (target && target->GetConstruction()) person->AutoOrder(action_build, target);
}

Interactable* WorkFactory::FindBestTarget(Vector3 pos) const {
    return InteractableOf(Factory::GetNearestUnassigned(pos, range));
}

bool WorkFactory::CanDoWork(Person* /*person*/, Interactable* target) const {
    const Factory* factory = target ? target->GetFactory() : nullptr;
    // A workshop with nothing selected, or whose selection lacks its requirements, gets no worker.
    return factory && factory->GetSelected() && factory->GetSelected()->HasRequirements();
}

void WorkFactory::StartWork(Person* person) {
    Interactable* target = person->GetWorkTarget();
    // The job names no action of its own; the character picks the one that comes first for this
    // target.
    person->AutoOrder(person->GetCharacter()->GetPriorityAction(target), target);
}

void WorkHarvest::Describe(Fields& fields) {
    WorkBasic::Describe(fields);
    fields.Required("action_gather", action_gather);
    fields.Required("action_attack", action_attack);
    fields.Required("action_take", action_take);
}

Interactable* WorkHarvest::FindBestTarget(Vector3 pos) const {
    // Any unassigned zone in range wins over a single node, even a closer one: with a range of
    // 100, a zone 90 away is taken before a node 5 away.
    if (const Zone* zone = Zone::GetNearestUnassigned(pos, range)) return zone->GetInteractable();
    return InteractableOf(Gatherable::GetNearestUnassigned(pos, range));
}

bool WorkHarvest::CanDoWork(Person* person, Interactable* target) const {
    if (!target) return false;
    const Character* character = person->GetCharacter();
    const Gatherable* node = target->GetGatherable();
    // One suitable role is enough. A target whose node cannot be harvested by this person still
    // counts if it is a zone that can be gathered.
    if (node && node->CanHarvest(character)) return true;
    const auto* zone = target->GetComponent<Zone>();
    return zone && zone->CanBeGathered(character);
}

void WorkHarvest::StartWork(Person* person) {
    Interactable* target = person->GetWorkTarget();
    if (!target) return;
    const auto* zone = target->GetComponent<Zone>();
    const Vector3 pos = person->Position();
    // Without a zone the target itself is gathered. With one, the order goes to something found in
    // the zone, the nearest to the person and not to the rally point. The limit of 999 stands in
    // for no limit, as `range` has already done its part in choosing the zone. If nothing is
    // found, no order is given.
    if (!zone) {
        if (target->GetGatherable()) person->AutoOrder(action_gather, target);
    } else if (const Item* pile = zone->GetNearestItem(pos, kWholeMap)) {
        person->AutoOrder(action_take, pile->GetInteractable());
    } else if (const Destructible* prey = zone->GetNearestDestructible(pos, kWholeMap)) {
        person->AutoOrder(action_attack, prey->GetInteractable());
    } else if (const Gatherable* node = zone->GetNearestGatherable(person->GetCharacter(), pos, kWholeMap)) {
        person->AutoOrder(action_gather, node->GetInteractable());
    }
}

}  // namespace Marrowvale
