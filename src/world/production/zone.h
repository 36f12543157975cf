#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

class Buildable;
class Character;
class Destructible;
class Gatherable;
class Interactable;
class Item;
class ItemData;
class Selectable;
class UniqueID;
class Workable;
struct SaveZoneData;

enum class ZoneType { None = 0, Harvest = 10 };

/// A circle that the player sends colonists to clear of item piles, creatures and resource nodes.
/// It looks at what lies inside once a second, so an entry of its lists may have gone since.
class Zone : public Component, public Registered<Zone> {
public:
    // Each of these gives null when the game has no zone template.
    /// A ghost under the pointer, which the mouse wheel resizes.
    static Zone* CreateBuildMode(ZoneType type);
    static Zone* Create(ZoneType type, Vector3 pos, float size);
    static Zone* Spawn(const std::string& uid, const SaveZoneData& record);

    /// The nearest that has work and wants another worker.
    static Zone* GetNearestUnassigned(Vector3 pos, float range);

    void Describe(Fields& fields) override;

    void Kill();
    /// Only nodes and piles of this item are worked, for as long as there are any. Null: all.
    void SetPriority(ItemData* item);
    /// Looks at what lies inside now.
    void SlowUpdate();

    /// Heights play no part.
    bool IsInsideZone(Vector3 pos) const;
    int CountGatherablesInZone() const { return static_cast<int>(gatherables_in_zone.size()); }
    int CountGatherablesInZone(const Character* character) const;
    int CountItemsInZone() const { return static_cast<int>(items_in_zone.size()); }
    int CountDestructiblesInZone() const { return static_cast<int>(destructibles_in_zone.size()); }
    int CountAllInZone() const {
        return CountGatherablesInZone() + CountItemsInZone() + CountDestructiblesInZone();
    }
    bool CanBeGathered() const { return CountAllInZone() > 0; }
    bool CanBeGathered(const Character* character) const;

    // These pass over whatever has no free slot.
    Item* GetNearestItem(Vector3 pos, float range) const;
    Gatherable* GetNearestGatherable(const Character* character, Vector3 pos, float range) const;
    Destructible* GetNearestDestructible(Vector3 pos, float range) const;

    /// The radius.
    float GetSize() const { return zone_size; }
    ItemData* GetPriority() const { return priority_item; }
    const std::vector<Ref<Selectable>>& GetActiveInZone() const { return active_in_zone; }
    const std::vector<Ref<Gatherable>>& GetGatherablesInZone() const { return gatherables_in_zone; }
    const std::vector<Ref<Destructible>>& GetDestructiblesInZone() const { return destructibles_in_zone; }
    const std::vector<Ref<Item>>& GetItemsInZone() const { return items_in_zone; }

    Selectable* GetSelectable() const { return select; }
    Interactable* GetInteractable() const { return interact; }
    Buildable* GetBuildable() const { return buildable; }
    Workable* GetWorkable() const { return workable; }
    const std::string& UID() const;
    SaveZoneData& SData() const;

    ZoneType type = ZoneType::None;
    Ref<SceneObject> zone_circle;  // a ring of radius 1
    float size_min = 10;
    float size_max = 100;

private:
    static Zone* Build(const std::string& uid, Vector3 pos, float size);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void HoldBetweenFingers();

    void OnPlaced();
    void Resize(float size);
    void RefreshOutlines(bool shown);
    bool HasOpenWork() const;
    bool IsWanted(const ItemData* item) const { return !priority_item || item == priority_item; }

    Ref<Selectable> select;
    Ref<Interactable> interact;
    Ref<Buildable> buildable;
    Ref<Workable> workable;
    Ref<UniqueID> uid;
    float zone_size = 40;
    ItemData* priority_item = nullptr;
    std::vector<Ref<Selectable>> active_in_zone;  // outlined while the zone is shown
    std::vector<Ref<Destructible>> destructibles_in_zone;
    std::vector<Ref<Gatherable>> gatherables_in_zone;
    std::vector<Ref<Item>> items_in_zone;
    float update_timer = 0;
};

}  // namespace Marrowvale
