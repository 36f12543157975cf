/*
 * Adds up how many colonists the colony has room for, from finished houses and from technology.
 */
#include "world/buildings/house.h"

#include "platform/resource/fields.h"
#include "world/construction/construction.h"
#include "world/objects/selectable.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {

int House::CountMaxPopulation() {
    // The technology's share needs no house, so it is there from the start of the sum; without a
    // TechManager the sum starts at 0.
    int room = TechManager::Get() ? TechManager::Get()->GetTechBonusInt(BonusType::ColonySize) : 0;
    for (const House* house : GetAll()) {
        if (house->IsCompleted()) room += house->population;
    }
    return room;
}

void House::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("population", population);
    fields.Check(population >= 0, "population", "a count of 0 or more");
}

void House::OnCreate() {
    select = GetComponent<Selectable>();
    construct = GetComponent<Construction>();
}

bool House::IsCompleted() const {
    return IsStanding(construct);
}

}  // namespace Marrowvale
