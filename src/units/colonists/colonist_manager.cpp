/*
 * Completes the colonists' job book and answers questions about the whole colony. The counts by
 * item look at what each colonist's current action is aimed at, not at the book, so they can
 * differ from CountWorkingOn.
 */
#include "units/colonists/colonist_manager.h"

#include "core/data/item_data.h"
#include "units/colonists/colonist_attribute.h"
#include "units/colonists/job_book_bodies.h"
#include "world/areas/pioneer_flag.h"
#include "world/buildings/headquarter.h"
#include "world/production/factory.h"
#include "world/production/gatherable.h"

namespace Marrowvale {

// The header declares this instantiation extern, so the other files that include it link to the
// bodies generated here.
template class JobBook<Colonist>;

namespace {

/// The colonists who are at work on an object that `accept` takes.
template <class Accept>
int CountActingOn(Accept accept) {
    return static_cast<int>(std::ranges::count_if(Colonist::GetAll(), [&](const Colonist* colonist) {
        const Interactable* target = colonist->GetCurrentActionTarget();
        return target && accept(*target);
    }));
}

}  // namespace

std::vector<Vector3> ColonistManager::GetPioneerFlagPositions() {
    return PositionsOf(PioneerFlag::GetAll());
}

std::vector<Vector3> ColonistManager::GetBasePositions() {
    return PositionsOf(Headquarter::GetAll());
}

int ColonistManager::CountGathering(const ItemData* item) {
    return CountActingOn([item](const Interactable& target) {
        return target.GetGatherable() && target.GetGatherable()->GetItem() == item;
    });
}

int ColonistManager::CountProducing(const ItemData* item) {
    return CountActingOn([item](const Interactable& target) {
        // Goes by what the factory has selected now, so changing the selection moves its workers
        // to another item's count.
        return target.GetFactory() && target.GetFactory()->GetSelected() == item;
    });
}

float ColonistManager::GetAverageAttribute(AttributeType type) {
    float sum = 0;
    int count = 0;
    for (const Colonist* colonist : Colonist::GetAll()) {
        // Left out of both sum and count: 40, 60 and a dead colonist average 50.
        if (colonist->IsDead() || !colonist->GetAttributes()) continue;
        sum += colonist->GetAttributes()->GetAttributeValue(type);
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : 0;
}

}  // namespace Marrowvale
