#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

class AudioClip;
class Buildable;
class Character;
class Construction;
class GroupData;
class Interactable;
class ItemData;
class MVData;
class Selectable;
class UniqueID;
class Workable;

/// A resource node: a tree, a bush, a well. Colonists take it unit by unit until it is empty and goes.
class Gatherable : public Component, public Registered<Gatherable> {
public:
    // These look only at the nodes near `pos`, so they stay cheap on a map with thousands.
    /// The nearest that can be harvested and wants another worker.
    static Gatherable* GetNearestUnassigned(Vector3 pos, float range);
    static Gatherable* GetNearest(Vector3 pos, float range, const Gatherable* ignore = nullptr);
    static Gatherable* GetNearest(const ItemData* item, Vector3 pos, float range,
                                  const Gatherable* ignore = nullptr);
    /// No node belongs to the null group.
    static Gatherable* GetNearest(const GroupData* group, Vector3 pos, float range,
                                  const Gatherable* ignore = nullptr);

    void Describe(Fields& fields) override;

    /// A node that runs out is killed.
    virtual void AddValue(int amount);
    void Kill();
    virtual int GetValue() const { return value; }
    virtual int GetMaxValue() const { return initial_value; }
    virtual ItemData* GetItem() const { return item; }
    /// What one gathered unit turns out to be.
    virtual ItemData* GetHarvestItem() const;

    bool IsAlive() const { return !destroyed && Object().IsActive(); }
    bool CanHarvest() const;
    /// Also asks for the tool, where one is required.
    bool CanHarvest(const Character* character) const;

    Selectable* GetSelectable() const { return select; }
    Interactable* GetInteractable() const { return interact; }
    Workable* GetWorkable() const { return workable; }

    ItemData* item = nullptr;
    int value = 1000;  // units left
    bool harvestable = true;
    float harvest_speed = 10;  // units in a game hour
    GroupData* harvest_tool = nullptr;
    bool tool_required = false;
    std::vector<MVData*> loots;  // items and loot tables to draw from in place of `item`
    std::string harvest_anim;
    AudioClip* harvest_audio = nullptr;
    float destroy_delay = 0.5f;

protected:
    /// The nearest live node that is no `GatherBuilding`.
    static Gatherable* GetNearestSource(Vector3 pos, float range);

    void OnCreate() override;
    void OnStart() override;

private:
    void OnMoved() override;

    Ref<Selectable> select;
    Ref<Interactable> interact;
    Ref<Workable> workable;
    Ref<Construction> construction;
    Ref<UniqueID> uid;
    int initial_value = 0;
    bool destroyed = false;
};

/// A building that works the node under it, as a mine does its deposit, and hides that node from sight and
/// selection.
class GatherBuilding final : public Gatherable {
public:
    void Describe(Fields& fields) override;

    void AddValue(int amount) override;
    int GetValue() const override { return target ? target->GetValue() : 0; }
    int GetMaxValue() const override { return target ? target->GetMaxValue() : 0; }
    ItemData* GetItem() const override { return target ? target->GetItem() : nullptr; }
    ItemData* GetHarvestItem() const override { return target ? target->GetHarvestItem() : nullptr; }

    Gatherable* FindTarget() const { return GetNearestSource(Position(), target_dist); }
    Gatherable* GetTarget() const { return target; }
    /// It is a ghost.
    bool IsBuilding() const;

    float target_dist = 2;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnBuild();

    Ref<Buildable> buildable;
    Ref<Gatherable> target;
    Ref<Selectable> hidden;  // the target's, once this is no ghost
};

}  // namespace Marrowvale
