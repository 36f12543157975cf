/*
 * Gathers what lies within a circle into lists and hands out the nearest piece of work from them.
 * A zone begins as a ghost that OnUpdate resizes; placing it writes its final record, asks for one
 * worker and scans at once. From then on SlowUpdate refills the lists about once a second, and the
 * queries test each entry again, since it may have changed or gone since the scan. Outlines are
 * kept apart from this and follow the circle every frame while it is shown.
 */
#include "world/production/zone.h"

#include "core/data/settings_data.h"
#include "core/game/scene_nav.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "core/services/the_controls.h"
#include "core/services/the_controls_mobile.h"
#include "platform/input/input.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/time.h"
#include "units/combat/destructible.h"
#include "world/construction/buildable.h"
#include "world/objects/interactable.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"

namespace Marrowvale {

namespace {

constexpr std::string_view kPriorityTag = "priority";
constexpr float kScanInterval = 1;
constexpr float kWheelRate = 2;  // in largest sizes a second

// Walks every registered T, not only those near the zone, so the cost grows with the whole map.
template <class T, class Accept>
void ListInside(const Zone& zone, std::vector<Ref<T>>& list, Accept accept) {
    list.clear();
    for (T* object : T::GetAll()) {
        if (zone.IsInsideZone(object->Position()) && accept(*object)) list.emplace_back(object);
    }
}

template <class T>
void ListInside(const Zone& zone, std::vector<Ref<T>>& list) {
    ListInside(zone, list, [](const T&) { return true; });
}

// An object without an Interactable counts as full, so it is never offered as work.
template <class T>
bool HasFreeSlot(const T& object) {
    const Interactable* slots = object.GetInteractable();
    return slots && !slots->IsInteractFull();
}

}  // namespace

Zone* Zone::CreateBuildMode(ZoneType type) {
    // Size 1 is only a start: with the default limits, the first update of the ghost clamps it to
    // 10.
    Zone* ghost = Create(type, TheControls::Get() ? TheControls::Get()->GetMouseWorldPos() : Vector3{}, 1);
    if (ghost) ghost->buildable->StartBuild();
    return ghost;
}

Zone* Zone::Create(ZoneType type, Vector3 pos, float size) {
    Zone* zone = Build(UniqueID::GenerateUniqueID(), pos, size);
    if (!zone) return nullptr;
    zone->type = type;
    // OnPlaced replaces this record with the scene, the final position and the final size.
    zone->SData() = {"", pos, size, true};
    return zone;
}

Zone* Zone::Spawn(const std::string& uid, const SaveZoneData& record) {
    return IsCurrentScene(record.scene) ? Build(uid, record.pos, record.size) : nullptr;
}

Zone* Zone::Build(const std::string& uid, Vector3 pos, float size) {
    Template* source = AssetData::Get() ? AssetData::Get()->zone_template : nullptr;
    if (!source) return nullptr;
    // The id has to be in place before OnStart, which reads the saved priority through it.
    Zone* zone = InstantiateWithUID(*source, uid, pos, source->Local().rotation).GetComponent<Zone>();
    if (zone) zone->Resize(size);
    return zone;
}

Zone* Zone::GetNearestUnassigned(Vector3 pos, float range) {
    return FindNearest(GetAll(), pos, range,
                       [](const Zone& zone) { return zone.workable->CanBeAssigned() && zone.HasOpenWork(); });
}

// Jobs look no further than the nearest zone, so one that is down to a deposit or a crowded well must not
// count.
bool Zone::HasOpenWork() const {
    // No colonist is chosen yet, so the tool is left out here; GetNearestGatherable asks for it
    // once there is one.
    const auto is_open = [this](const Gatherable& node) {
        return IsWanted(node.item) && node.CanHarvest() && HasFreeSlot(node);
    };
    // Only whether something is left matters, not how far away it is, so the range is unlimited.
    return FindFirst(gatherables_in_zone, is_open) || GetNearestItem(Position(), kInfinity) ||
           GetNearestDestructible(Position(), kInfinity);
}

void Zone::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("type", type);
    fields("zone_circle", zone_circle);
    fields("size_min", size_min);
    fields("size_max", size_max);
    // The methods below use most of these components without a null test, so content that lacks
    // one has to be reported here.
    if (fields.IsReading()) {
        fields.Check(
            GetComponent<Selectable>() && GetComponent<Interactable>() && GetComponent<Buildable>() &&
                GetComponent<Workable>() && GetComponent<UniqueID>(),
            "type",
            "a Selectable, an Interactable, a Buildable, a Workable and a UniqueID on the same object");
    }
}

void Zone::OnCreate() {
    select = GetComponent<Selectable>();
    interact = GetComponent<Interactable>();
    buildable = GetComponent<Buildable>();
    workable = GetComponent<Workable>();
    uid = GetComponent<UniqueID>();
    buildable->onBuild.Connect(this, &Zone::OnPlaced);
    // OnUpdate does nothing once the zone is being destroyed, so without this the objects inside
    // would keep their outlines.
    select->onRemove.Connect(this, [this] { RefreshOutlines(false); });
}

void Zone::OnStart() {
    // Comes before the scan, which drops the priority when nothing inside matches it.
    SetPriority(ItemData::Get(uid->GetString(kPriorityTag)));
    SlowUpdate();
}

// Two fingers that size the ring keep it between them rather than under the first, and it stays where they
// left it until it is let go, whichever finger lifts first.
void Zone::HoldBetweenFingers() {
    const TheControls* controls = TheControls::Get();
    if (!controls) return;
    if (const std::vector<Touch>& touches = Input::Touches(); touches.size() == 2) {
        // Touches at (100, 200) and (300, 400) pin the ring to the world point under (200, 300).
        buildable->pinned = controls->GetWorldPos((touches[0].position + touches[1].position) / 2);
    } else if (!controls->IsMouseHold()) {
        buildable->pinned.reset();
    }
}

void Zone::OnUpdate() {
    // It has already put out its outlines and left the save.
    if (Object().IsBeingDestroyed()) return;

    const bool shown = buildable->IsBuilding() || select->IsSelected();
    if (zone_circle) zone_circle->SetActive(shown);
    if (buildable->IsBuilding()) {
        HoldBetweenFingers();
        // The wheel, or a pinch, whose spreading fingers stretch the ring with them.
        const float wheel = TheControls::Get() ? TheControls::Get()->GetMouseScroll() : 0;
        const float spread = TheControlsMobile::Get() ? TheControlsMobile::Get()->GetTouchSpread() : 1;
        // The spread multiplies and the wheel subtracts. From size 40, a spread of 1.1 gives 44; a
        // wheel reading of 1 over a frame of 0.02 seconds takes off 2 * 100 * 0.02 = 4 and gives
        // 36. Without controls, the spread of 1 and the wheel of 0 leave the size alone.
        const float wanted = zone_size * spread - kWheelRate * size_max * wheel * Time::Delta();
        Resize(Clamp(wanted, size_min, size_max));
    }
    // Follows the resize, so the outlines match the ring as it is in this frame.
    RefreshOutlines(shown);

    update_timer += Time::Delta();
    if (update_timer > kScanInterval) {
        update_timer = 0;
        SlowUpdate();
    }
}

void Zone::OnPlaced() {
    SData() = {SceneNav::GetCurrentScene(), Position(), zone_size, true};
    // A wanted number of 0 would keep CanBeAssigned false, and no colonist would be sent until the
    // player raised it.
    workable->SetWorkerAmount(1);
    // Fills the lists for the final place and size now, rather than at the next timed scan.
    SlowUpdate();
    select->Select();
}

void Zone::Kill() {
    select->Kill(0, false);
}

void Zone::Resize(float size) {
    zone_size = size;
    // The ring has radius 1, so its scale is the radius: size 40 gives (40, 1, 40). Height is left
    // as it is.
    if (zone_circle) zone_circle->SetLocalScale({size, 1, size});
}

// The first pass puts out what has left the circle, or everything when the zone is hidden. Then
// the list is filled anew and whatever is still dark is lit, so an object that stays inside is not
// switched off and on.
void Zone::RefreshOutlines(bool shown) {
    for (Selectable* object : active_in_zone) {
        if (object && !(shown && IsInsideZone(object->Position()))) object->SetOutline(false);
    }
    active_in_zone.clear();
    if (shown) ListInside(*this, active_in_zone);
    for (Selectable* object : active_in_zone) {
        if (!object->IsOutlined()) object->SetOutline(true);
    }
}

// Needs no new scan: the lists hold items of every kind, and IsWanted is applied when they are
// searched. The id is saved under the zone's UniqueID and not in its SaveZoneData.
void Zone::SetPriority(ItemData* item) {
    priority_item = item;
    uid->SetString(kPriorityTag, item ? item->id : "");
}

void Zone::SlowUpdate() {
    ListInside(*this, gatherables_in_zone);
    ListInside(*this, destructibles_in_zone,
               [](const Destructible& target) { return target.CanBeAttacked() && !target.IsAlly(); });
    ListInside(*this, items_in_zone);

    // A node or pile of the item keeps the priority even while it is crowded or cannot be
    // harvested. Once the last one is gone, the zone goes back to working everything.
    if (priority_item &&
        !FindFirst(gatherables_in_zone, [this](const Gatherable& node) { return IsWanted(node.item); }) &&
        !FindFirst(items_in_zone, [this](const Item& pile) { return IsWanted(pile.data); })) {
        SetPriority(nullptr);
    }
}

bool Zone::IsInsideZone(Vector3 pos) const {
    // The edge itself is outside: with size 40, an offset of 24 and 32 along the ground is exactly
    // 40 away and does not count.
    return (pos - Position()).Flat().Length() < zone_size;
}

int Zone::CountGatherablesInZone(const Character* character) const {
    return static_cast<int>(std::ranges::count_if(gatherables_in_zone, [character](const Gatherable* node) {
        // A node may have been destroyed since the scan, which leaves a null entry.
        return node && node->CanHarvest(character);
    }));
}

bool Zone::CanBeGathered(const Character* character) const {
    // Piles and targets ask for no tool, so one entry is enough. Unlike the GetNearest methods,
    // this looks at neither the priority nor free slots.
    return !items_in_zone.empty() || !destructibles_in_zone.empty() ||
           FindFirst(gatherables_in_zone,
                     [character](const Gatherable& node) { return node.CanHarvest(character); });
}

Item* Zone::GetNearestItem(Vector3 pos, float range) const {
    return FindNearest(items_in_zone, pos, range, [this](const Item& pile) {
        // A pile that is being destroyed can stay in the list until the next scan.
        return IsWanted(pile.data) && !pile.Object().IsBeingDestroyed() && HasFreeSlot(pile);
    });
}

Gatherable* Zone::GetNearestGatherable(const Character* character, Vector3 pos, float range) const {
    return FindNearest(gatherables_in_zone, pos, range, [&](const Gatherable& node) {
        return IsWanted(node.item) && node.CanHarvest(character) && HasFreeSlot(node);
    });
}

Destructible* Zone::GetNearestDestructible(Vector3 pos, float range) const {
    // The priority plays no part here, so targets are offered even while it narrows nodes and
    // piles.
    return FindNearest(destructibles_in_zone, pos, range, HasFreeSlot<Destructible>);
}

const std::string& Zone::UID() const {
    return UniqueID::Of(uid);
}

SaveZoneData& Zone::SData() const {
    // Gives a reference into the save, so Create and OnPlaced store a record by assigning to it.
    return SaveData::Get()->GetZone(UID());
}

}  // namespace Marrowvale
