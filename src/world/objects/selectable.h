#pragma once

#include "platform/base/signal.h"
#include "platform/math/shapes.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Destructible;
class GroupData;
class Interactable;
class UniqueID;

/// The part of an object that the player can pick. It also carries the object's groups, and takes the object
/// out of the world together with its saved records.
class Selectable : public Component, public Registered<Selectable> {
public:
    static const Registry<Selectable>& GetAllActive() { return GetAll(); }
    /// In the order of selection.
    static const Registry<Selectable>& GetAllSelected() { return selected_list; }
    static int GetSelectionCount() { return static_cast<int>(selected_list.size()); }
    static bool IsColonistSelected();

    static Selectable* Get(std::string_view uid);
    /// The nearest-queries pass over objects whose `selection_active` is off.
    static Selectable* GetNearest(Vector3 pos, float range) { return GetNearest(nullptr, pos, range); }
    static Selectable* GetNearest(const GroupData* group, Vector3 pos, float range);
    /// The nearest, provided that `pos` lies within its `selection_size`.
    static Selectable* GetNearestBySize(Vector3 pos, float range);
    static Selectable* GetRaycast(const Ray& ray);
    static std::vector<Selectable*> GetAllGroup(const GroupData* group);
    static Selectable* GetRandom(const GroupData* group);
    /// Up to `quantity` different members.
    static std::vector<Selectable*> GetRandom(const GroupData* group, int quantity);

    /// Adds to the selection those inside the box that have the highest priority there.
    static void SelectAll(Vector3 origin, Vector3 front, Vector3 side);
    static void UnselectAll();
    static void SetOutlineAll(bool on);

    void Describe(Fields& fields) override;

    void Select();
    void Unselect();
    bool IsSelected() const { return selected; }
    /// Its place in the selection, or -1.
    int GetSelectionIndex() const;
    /// Blinks the ring.
    void DoSelectFX();
    void SetOutline(bool on);
    bool IsOutlined() const { return outlined; }

    /// Forgets its records now and destroys it after `delay`. Only the first call counts.
    void Remove(float delay = 0);
    bool IsRemoved() const { return removed; }
    /// Lets its `Destructible` die, if it has one; otherwise removes it.
    void Kill(float delay = 0, bool construct = false);

    /// Everything belongs to the null group.
    bool HasGroup(const GroupData* group) const {
        return !group || std::ranges::find(groups, group) != groups.end();
    }
    bool IsInRange(Vector3 pos, float range) const { return Distance(Position(), pos) < range; }
    bool IsNearCamera(float distance) const;
    /// Within the rectangle that `front` and `side` span from `origin`.
    bool IsInsideBox(Vector3 origin, Vector3 front, Vector3 side) const;

    /// Empty without a `UniqueID`.
    const std::string& UID() const;
    Interactable* GetInteractable() const { return interact; }
    Destructible* GetDestructible() const { return destruct; }

    float selection_size = 5;  // the radius within which a click finds it, and of its ring
    int select_priority = 0;
    std::vector<GroupData*> groups;
    Ref<SceneObject> outline;
    bool selection_active = true;

    Signal<> onSelect;
    Signal<> onUnselect;
    Signal<> onRemove;
    static inline Signal<> onSelectAny;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ShowRing(bool shown);
    Routine Blink();

    static inline Registry<Selectable> selected_list;

    Ref<SceneObject> select_fx;  // the ring; most objects never show theirs, so it is made on demand
    bool selected = false;
    bool outlined = false;
    bool removed = false;
    Ref<Interactable> interact;
    Ref<Destructible> destruct;
    Ref<UniqueID> uid;
};

}  // namespace Marrowvale
