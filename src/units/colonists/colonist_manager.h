#pragma once

#include "units/colonists/colonist.h"
#include "units/colonists/job_book.h"

namespace Marrowvale {

extern template class JobBook<Colonist>;

/// Gives the colonists their jobs around the rally flags, and answers questions about them all.
class ColonistManager : public JobBook<Colonist>, public Singleton<ColonistManager> {
public:
    // Each gives the origin in a colony that has none.
    static std::vector<Vector3> GetPioneerFlagPositions();
    static std::vector<Vector3> GetBasePositions();

    static int CountGathering(const ItemData* item);
    static int CountProducing(const ItemData* item);
    /// Over the living; 0 when there are none.
    static float GetAverageAttribute(AttributeType type);

    void RegisterColonist(Colonist* colonist) { Register(colonist); }
    void UnregisterColonist(Colonist* colonist) { Unregister(colonist); }
    void AssignColonist(Colonist* colonist, Interactable* target) { Assign(colonist, target); }
    void UnassignColonist(const Colonist* colonist) { Unassign(colonist); }
    Colonist* FindBestColonist(Work* work, Interactable* target) const {
        return FindBestWorker(work, target);
    }

private:
    std::vector<Vector3> GetRallyPoints() const override { return GetPioneerFlagPositions(); }
};

}  // namespace Marrowvale
