/*
 * Finds the components that say what an object offers, and works out where units stand to use it.
 * A slot is no more than an index: its point is computed from the object's present position at
 * each call, and it is held by whichever listed user has that index as its target. Users must
 * therefore enter and leave the list for the slots to be shared out properly.
 */
#include "world/objects/interactable.h"

#include "core/save/unique_id.h"
#include "core/services/physics_tool.h"
#include "platform/resource/fields.h"
#include "units/actions/action_basic.h"
#include "units/character/character.h"
#include "units/combat/destructible.h"
#include "world/buildings/storage.h"
#include "world/construction/construction.h"
#include "world/objects/selectable.h"
#include "world/production/factory.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"

namespace Marrowvale {

Interactable* Interactable::Get(std::string_view uid) {
    return FindFirst(GetAll(), [uid](const Interactable& object) { return object.UID() == uid; });
}

void Interactable::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("use_range", use_range);
    fields.Check(use_range >= 0, "use_range", "a range of 0 or more");
    fields("use_max", use_max);
    // At least one, since the ring is divided by this number.
    fields.Check(use_max >= 1, "use_max", "at least one slot");
    fields("actions", actions);
    fields("interact_points", interact_points);
}

void Interactable::OnCreate() {
    select = GetComponent<Selectable>();
    workable = GetComponent<Workable>();
    gather = GetComponent<Gatherable>();
    factory = GetComponent<Factory>();
    destruct = GetComponent<Destructible>();
    construction = GetComponent<Construction>();
    storage = GetComponent<Storage>();
    uid = GetComponent<UniqueID>();
}

void Interactable::Target(Character* character) {
    if (select) select->DoSelectFX();
    onTarget.Emit(character);
}

Vector3 Interactable::GetInteractCenter(int index) const {
    // A negative index means the object itself. Otherwise the points are dealt out in turn: with 2
    // points and 8 slots, the even slots ring the first and the odd ones the second.
    if (index < 0 || interact_points.empty()) return Position();
    const SceneObject* point = interact_points[index % interact_points.size()];
    return point ? point->Position() : Position();
}

Vector3 Interactable::GetInteractPosition(LayerMask layers, int index) const {
    // Slots keep their angle on the full circle whichever point they ring. With 8 slots and a
    // range of 5, slot 2 is at 90 degrees, 5 along Z from its centre.
    const float angle = Radians(static_cast<float>(index) * 360 / static_cast<float>(use_max));
    const Vector3 slot = GetInteractCenter(index) + Vector3{std::cos(angle), 0, std::sin(angle)} * use_range;
    Vector3 ground;
    PhysicsTool::FindGroundPosition(slot, layers, ground, PhysicsTool::kAnyHeight);
    return ground;
}

std::vector<Vector3> Interactable::GetInteractPositions(LayerMask layers) const {
    std::vector<Vector3> slots;
    slots.reserve(use_max);
    for (int index = 0; index < use_max; ++index) slots.push_back(GetInteractPosition(layers, index));
    return slots;
}

int Interactable::GetInteractPositionIndex(const Character& character, LayerMask layers) const {
    int nearest = 0;
    float best = kInfinity;
    for (int index = 0; index < use_max; ++index) {
        // The character's own claim is left out, so asking again while it holds a slot can return
        // that same slot.
        const bool held = std::ranges::any_of(users, [&](const Character* user) {
            return user != &character && user->GetTargetPosIndex() == index;
        });
        if (held) continue;
        // Each free slot costs a search for the ground, so a call may make up to `use_max` of
        // them.
        const float distance = DistanceSquared(character.Position(), GetInteractPosition(layers, index));
        // On a tie the lower index stays.
        if (distance < best) {
            best = distance;
            nearest = index;
        }
    }
    return nearest;
}

const std::string& Interactable::UID() const {
    return UniqueID::Of(uid);
}

}  // namespace Marrowvale
