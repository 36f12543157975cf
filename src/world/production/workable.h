#pragma once

#include <cstdint>

#include "platform/scene/component.h"

namespace Marrowvale {

class Colonist;
class Construction;
class Interactable;
class Selectable;
class UniqueID;

/// How many colonists the player wants at a workshop, a resource node or a zone.
class Workable : public Component {
public:
    /// Changes whenever any object's wanted number does: the key for a cache.
    static std::uint64_t Revision() { return revision; }

    void Describe(Fields& fields) override;

    /// Kept within 0 and `workers_max`, and saved.
    void SetWorkerAmount(int value);
    int GetWorkerAmount() const { return workers; }
    std::vector<Colonist*> GetAssignedWorkers() const;
    int CountAssignedWorkers() const;

    /// Not a ghost or a building site.
    bool IsValid() const;
    bool CanBeAssigned() const { return workers > 0 && IsValid() && CountAssignedWorkers() < workers; }
    bool IsOverAssigned() const { return CountAssignedWorkers() > workers && IsValid(); }

    Selectable* GetSelectable() const { return select; }
    Interactable* GetInteractable() const { return interact; }

    int workers_max = 5;

private:
    void OnCreate() override;
    void OnStart() override;

    static inline std::uint64_t revision = 0;

    Ref<Selectable> select;
    Ref<Interactable> interact;
    Ref<Construction> construction;
    Ref<UniqueID> uid;
    int workers = 0;  // content may give a number to start with
};

}  // namespace Marrowvale
