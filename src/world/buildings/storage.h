#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

class Construction;
class Interactable;
class Inventory;
class Selectable;

/// A building where carriers unload.
class Storage : public Component, public Registered<Storage> {
public:
    static Storage* GetNearestActive(Vector3 pos, float range);
    /// Among those that hold the colony's stock, finished or not.
    static Storage* GetNearestGlobal(Vector3 pos, float range);
    static Storage* GetNearest(Vector3 pos, float range) { return FindNearest(GetAll(), pos, range); }

    bool IsMax() const;
    /// Finished, and with room left.
    bool IsActive() const;

    Selectable* GetSelectable() const { return select; }
    Interactable* GetInteractable() const { return interact; }
    Inventory* GetInventory() const { return inventory; }

private:
    void OnCreate() override;

    Ref<Selectable> select;
    Ref<Interactable> interact;
    Ref<Inventory> inventory;
    Ref<Construction> construct;
};

}  // namespace Marrowvale
