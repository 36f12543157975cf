/*
 * Turns a collider into a named area that counts the characters inside it and raises signals as
 * they come and go. OnCreate measures the bounds and connects the collider's contacts to OnEnter
 * and OnExit, which share one counter. The position tests and the random pick use the stored
 * bounds instead of the collider.
 */
#include "world/areas/region.h"

#include "core/data/group_data.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/render/model_renderer.h"
#include "platform/resource/fields.h"
#include "platform/terrain/terrain.h"
#include "units/character/character.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

bool IsBetween(float value, float low, float high) {
    return value > low && value < high;
}

}  // namespace

std::vector<Region*> Region::GetAll(std::string_view id) {
    std::vector<Region*> named = GetAll().Copy();
    std::erase_if(named, [id](const Region* region) { return region->region_id != id; });
    return named;
}

Region* Region::Get(std::string_view id) {
    return Random::Shared().Pick(GetAll(id));
}

Region* Region::GetNearest(Vector3 pos, float range) {
    return FindNearest(GetAll(), pos, range);
}

void Region::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("region_id", region_id);
    fields("trigger_group", trigger_group);
}

void Region::OnCreate() {
    if (auto* renderer = GetComponent<ModelRenderer>()) renderer->SetEnabled(false);
    auto* volume = GetComponent<Collider>();
    // Measured once, so a region that moves later keeps its old bounds. Without a collider the box
    // shrinks to a point, and since the tests are strict, no position is inside it.
    bounds = volume ? volume->GetBounds() : Bounds{Position(), Position()};
    if (!volume) return;
    Contacts& contacts = volume->WatchContacts();
    contacts.onEnter.Connect(this, [this](Collider* other) { OnEnter(other->GetComponent<Character>()); });
    contacts.onExit.Connect(this, [this](Collider* other) { OnExit(other->GetComponent<Character>()); });
}

bool Region::Counts(const Character* actor) const {
    return actor && actor->GetSelectable()->HasGroup(trigger_group);
}

void Region::OnEnter(Character* actor) {
    // Counts comes first, so a null or a character outside the group leaves the number untouched.
    if (Counts(actor) && ++nb_in_region >= 1) onEnterRegion.Emit(actor);
}

void Region::OnExit(Character* actor) {
    // With three inside, exits bring the number to 2, 1 and 0, and the signal comes with the
    // third.
    if (Counts(actor) && --nb_in_region == 0) onExitRegion.Emit(actor);
}

bool Region::IsInsideXY(Vector3 pos) const {
    return IsBetween(pos.x, bounds.min.x, bounds.max.x) && IsBetween(pos.y, bounds.min.y, bounds.max.y);
}

bool Region::IsInsideXZ(Vector3 pos) const {
    return IsBetween(pos.x, bounds.min.x, bounds.max.x) && IsBetween(pos.z, bounds.min.z, bounds.max.z);
}

Vector3 Region::PickRandomPosition(bool at_ground) const {
    Random& random = Random::Shared();
    const Vector3 pos{random.Range(bounds.min.x, bounds.max.x), random.Range(bounds.min.y, bounds.max.y),
                      random.Range(bounds.min.z, bounds.max.z)};
    if (!at_ground) return pos;
    return Terrain::Get() ? Terrain::Get()->OnGround(pos) : pos.Flat();
}

}  // namespace Marrowvale
