/*
 * Keeps the player's selection and looks up registered objects by uid, group, distance, ray or
 * rectangle. An object's `selected` flag and the shared `selected_list` change together in
 * `Select`, `Unselect` and `OnDestroy`, so the list names an object exactly while its flag is set.
 * The ring follows the selection, while the outline is switched on its own. `Kill` hands over to a
 * `Destructible` or falls back to `Remove`, which drops the saved records at once and destroys the
 * object after the delay.
 */
#include "world/objects/selectable.h"

#include "core/data/group_data.h"
#include "core/data/settings_data.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "core/services/the_camera.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "units/colonists/colonist.h"
#include "units/combat/destructible.h"
#include "units/creatures/enemy.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

bool Selectable::IsColonistSelected() {
    return !Colonist::GetAllSelected().empty();
}

Selectable* Selectable::Get(std::string_view uid) {
    return FindFirst(GetAll(), [uid](const Selectable& object) { return object.UID() == uid; });
}

Selectable* Selectable::GetNearest(const GroupData* group, Vector3 pos, float range) {
    return FindNearest(GetAll(), pos, range, [group](const Selectable& object) {
        return object.selection_active && object.IsEnabled() && object.HasGroup(group);
    });
}

// Only the single nearest is tested against its own size; when that test fails, no farther object
// is tried.
Selectable* Selectable::GetNearestBySize(Vector3 pos, float range) {
    Selectable* nearest = GetNearest(pos, range);
    return nearest && nearest->IsInRange(pos, nearest->selection_size) ? nearest : nullptr;
}

Selectable* Selectable::GetRaycast(const Ray& ray) {
    // A hit on an object without a `Selectable` is passed over, so it does not block what lies on
    // the ray with it.
    for (const RayHit& hit :
         Physics::RaycastAll(ray, kInfinity, LayerMask::DefaultRays(), Triggers::Include)) {
        if (auto* selectable = hit.object->GetComponent<Selectable>()) return selectable;
    }
    return nullptr;
}

std::vector<Selectable*> Selectable::GetAllGroup(const GroupData* group) {
    std::vector<Selectable*> members = GetAll().Copy();
    std::erase_if(members, [group](const Selectable* object) { return !object->HasGroup(group); });
    return members;
}

Selectable* Selectable::GetRandom(const GroupData* group) {
    return Random::Shared().Pick(GetAllGroup(group));
}

std::vector<Selectable*> Selectable::GetRandom(const GroupData* group, int quantity) {
    std::vector<Selectable*> members = GetAllGroup(group);
    Random::Shared().Shuffle(members);
    // The clamp keeps `resize` from padding the list with null pointers: asking for 10 of 3
    // members gives 3, and a negative quantity gives none.
    members.resize(Clamp(quantity, 0, static_cast<int>(members.size())));
    return members;
}

void Selectable::SelectAll(Vector3 origin, Vector3 front, Vector3 side) {
    std::vector<Selectable*> inside;
    // The highest priority is known only after every object has been seen, hence the second pass.
    // With priorities 0, 2 and 2 in the box, the two last are selected.
    int highest = std::numeric_limits<int>::min();
    for (Selectable* object : GetAll()) {
        if (!object->IsEnabled() || !object->IsInsideBox(origin, front, side)) continue;
        inside.push_back(object);
        highest = std::max(highest, object->select_priority);
    }
    for (Selectable* object : inside) {
        if (object->select_priority == highest) object->Select();
    }
}

void Selectable::UnselectAll() {
    // Walks all objects rather than `selected_list`, because `Unselect` takes entries out of that
    // list during the loop.
    for (Selectable* object : GetAll()) object->Unselect();
}

void Selectable::SetOutlineAll(bool on) {
    for (Selectable* object : GetAll()) object->SetOutline(on);
}

void Selectable::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("selection_size", selection_size);
    fields("select_priority", select_priority);
    fields("groups", groups);
    fields("outline", outline);
    fields("selection_active", selection_active);
}

void Selectable::OnCreate() {
    interact = GetComponent<Interactable>();
    destruct = GetComponent<Destructible>();
    uid = GetComponent<UniqueID>();
    SetOutline(false);
}

void Selectable::OnStart() {
    // The scene brings back whatever it was written with, however that ended in play.
    if (SaveData::Get() && SaveData::Get()->IsObjectRemoved(UID())) Object().Destroy();
}

void Selectable::OnDestroy() {
    // The static list outlives the object and would go on naming it. No signal is sent here.
    if (std::exchange(selected, false)) selected_list.Remove(this);
}

void Selectable::Select() {
    // The flag is set before the signals go out, so a listener that selects the object again gets
    // no second entry and starts no loop.
    if (std::exchange(selected, true)) return;
    selected_list.Add(this);
    ShowRing(true);
    onSelect.Emit();
    onSelectAny.Emit();
}

void Selectable::Unselect() {
    if (!std::exchange(selected, false)) return;
    selected_list.Remove(this);
    ShowRing(false);
    onUnselect.Emit();
}

int Selectable::GetSelectionIndex() const {
    return selected ? static_cast<int>(std::ranges::find(selected_list, this).index) : -1;
}

void Selectable::ShowRing(bool shown) {
    const AssetData* assets = AssetData::Get();
    // The ring is made the first time it is shown, so hiding one that was never shown does
    // nothing. An `Enemy` can be selected but gets no ring.
    if (shown && !select_fx && assets && assets->selection_fx && assets->selection_circle &&
        !GetComponent<Enemy>()) {
        select_fx = &Scene::Instantiate(*assets->selection_circle, {&Object()});
        // The size is read once; a later change of `selection_size` does not reach a ring already
        // made.
        select_fx->SetLocal({.scale = Vector3::One() * selection_size});
    }
    if (select_fx) select_fx->SetActive(shown);
}

void Selectable::DoSelectFX() {
    StartRoutine(Blink());
}

Routine Selectable::Blink() {
    static constexpr std::pair<bool, float> kPhases[] = {
        {false, 0.1f}, {true, 0.2f}, {false, 0.2f}, {true, 0.2f}};
    for (const auto& phase : kPhases) {
        ShowRing(phase.first);
        co_await Wait::Seconds(phase.second);
    }
    // The selection may have changed during the blink of about 0.7 seconds, so the ring ends on
    // the present state, not the one it began with.
    ShowRing(selected);
}

void Selectable::SetOutline(bool on) {
    outlined = on;
    if (outline) outline->SetActive(on);
}

void Selectable::Remove(float delay) {
    if (std::exchange(removed, true)) return;
    SaveData::Get()->RemoveAll(UID());
    if (uid) uid->RemoveAllSubUIDs();
    onRemove.Emit();
    Object().Destroy(delay);
}

// `delay` counts only without a `Destructible`, and `construct` only with one.
void Selectable::Kill(float delay, bool construct) {
    if (destruct) {
        destruct->Kill(construct);
    } else {
        Remove(delay);
    }
}

bool Selectable::IsNearCamera(float distance) const {
    return TheCamera::Get() && IsInRange(TheCamera::Get()->GetTargetPos(), distance);
}

// For `front` and `side` at right angles, the four dot products bound the rectangle, edges
// included, and the length test limits the height. With `origin` 0, `front` (0, 0, 4) and `side`
// (2, 0, 0), the point (1, 0, 3) gives 12 and 2 from the origin, -4 and -2 from the opposite
// corner, and a squared length of 10 against 20: inside.
bool Selectable::IsInsideBox(Vector3 origin, Vector3 front, Vector3 side) const {
    const Vector3 from_origin = Position() - origin;
    const Vector3 from_opposite = from_origin - front - side;
    return from_origin.LengthSquared() <= (front + side).LengthSquared() && Dot(from_origin, front) >= 0 &&
           Dot(from_origin, side) >= 0 && Dot(from_opposite, front) <= 0 && Dot(from_opposite, side) <= 0;
}

const std::string& Selectable::UID() const {
    return UniqueID::Of(uid);
}

}  // namespace Marrowvale
