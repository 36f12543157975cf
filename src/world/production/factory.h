#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

class Construction;
class CraftData;
class Interactable;
class Inventory;
class Selectable;
class UniqueID;
class Workable;

/// A workshop. It turns the colony's stock into the product of one recipe, by itself and faster with every
/// worker, and pays when a batch is done.
class Factory : public Component, public Registered<Factory> {
public:
    /// The nearest that can produce and wants another worker.
    static Factory* GetNearestUnassigned(Vector3 pos, float range);

    void Describe(Fields& fields) override;

    // Either starts the work afresh.
    void SelectItem(CraftData* recipe);
    void UnselectItem() { SelectItem(nullptr); }
    void SetProgress(float value);
    /// One worker's share of this frame; `speed` is in game hours a second. The workshop's own update
    /// finishes the batch.
    void AddWorkerProgress(float speed);
    void CompleteWork();

    bool CanProduce() const;
    /// The recipe makes people, and the houses are full.
    bool IsPopCap() const;
    /// Products in a game hour from one worker of that speed.
    float GetProductionSpeed(float work_speed) const;
    /// Somewhere behind the building.
    Vector3 GetSpawnPos() const;
    static Quaternion GetSpawnRot();

    CraftData* GetSelected() const { return selected_item; }
    /// In game hours.
    float GetProgress() const { return progress; }
    float GetProgressMax() const;
    bool IsAlive() const { return Object().IsActive(); }

    Selectable* GetSelectable() const { return selectable; }
    Interactable* GetInteractable() const { return interact; }
    Construction* GetConstruction() const { return construction; }
    Inventory* GetInventory() const { return inventory; }
    Workable* GetWorkable() const { return workable; }

    float worker_work_speed = 1;
    float auto_work_speed = 0;
    int item_quantity = 1;  // of a batch; units come one at a time, but cost as many
    CraftData* default_item = nullptr;
    std::vector<CraftData*> items;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// It works by itself, or has a batch to finish. Otherwise it sleeps until its progress changes.
    bool HasOwnWork() const;
    void SaveSelection();

    Ref<Selectable> selectable;
    Ref<Interactable> interact;
    Ref<Inventory> inventory;
    Ref<Construction> construction;
    Ref<Workable> workable;
    Ref<UniqueID> uid;
    CraftData* selected_item = nullptr;
    float progress = 0;
};

}  // namespace Marrowvale
