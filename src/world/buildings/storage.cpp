/*
 * Finds the nearest storage that fits a carrier's need. The searches filter on the components that
 * OnCreate caches.
 */
#include "world/buildings/storage.h"

#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

Storage* Storage::GetNearestActive(Vector3 pos, float range) {
    return FindNearest(GetAll(), pos, range, [](const Storage& storage) { return storage.IsActive(); });
}

Storage* Storage::GetNearestGlobal(Vector3 pos, float range) {
    return FindNearest(GetAll(), pos, range,
                       [](const Storage& storage) { return storage.inventory && storage.inventory->global; });
}

void Storage::OnCreate() {
    select = GetComponent<Selectable>();
    interact = GetComponent<Interactable>();
    inventory = GetComponent<Inventory>();
    construct = GetComponent<Construction>();
}

// The colony's shared stock is never reported as full here, and neither is a storage without an
// inventory.
bool Storage::IsMax() const {
    // Asking first spares every carrier a count of the colony's whole stock.
    return inventory && !inventory->global && inventory->IsMax();
}

// Follows that a finished storage with the shared stock stays active however much it holds.
bool Storage::IsActive() const {
    return IsStanding(construct) && !IsMax();
}

}  // namespace Marrowvale
