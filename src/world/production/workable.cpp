/*
 * Keeps the number of colonists wanted at an object, while the number really working there is
 * counted afresh from the colonists through the object's Interactable. The wanted number starts
 * from content, gives way to a saved one in OnStart, and later changes through SetWorkerAmount,
 * which saves it and raises the shared revision.
 */
#include "world/production/workable.h"

#include "core/save/unique_id.h"
#include "platform/resource/fields.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_manager.h"
#include "world/construction/construction.h"
#include "world/objects/interactable.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

constexpr std::string_view kWorkersTag = "workers";

}  // namespace

void Workable::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("workers_max", workers_max);
    fields.Check(workers_max >= 0, "workers_max", "a count of 0 or more");
    fields("workers", workers);
    // Needs workers_max to be read first, as it is the upper limit.
    fields.Check(workers >= 0 && workers <= workers_max, "workers", "a number from 0 to workers_max");
}

void Workable::OnCreate() {
    select = GetComponent<Selectable>();
    interact = GetComponent<Interactable>();
    construction = GetComponent<Construction>();
    uid = GetComponent<UniqueID>();
}

void Workable::OnStart() {
    if (!uid || !uid->HasInt(kWorkersTag)) return;
    workers = uid->GetInt(kWorkersTag);
    ++revision;
}

void Workable::SetWorkerAmount(int value) {
    // With workers_max at 5, a request for 8 stores 5 and one for -1 stores 0.
    workers = Clamp(value, 0, workers_max);
    ++revision;
    if (uid) uid->SetInt(kWorkersTag, workers);
}

std::vector<Colonist*> Workable::GetAssignedWorkers() const {
    const ColonistManager* manager = ColonistManager::Get();
    return manager ? manager->GetWorkingOn(interact) : std::vector<Colonist*>{};
}

int Workable::CountAssignedWorkers() const {
    return Colonist::CountWorkingOn(interact);
}

bool Workable::IsValid() const {
    return IsStanding(construction);
}

}  // namespace Marrowvale
