/*
 * Keeps the amount left in each harvestable node and finds the nearest node that suits a request.
 * Except for `GetNearestSource`, the searches use sorted indexes that are rebuilt on demand once a
 * revision count has changed; conditions no count covers, such as being alive, are tested during
 * the search. `AddValue` changes and saves the amount, and ends in `Kill` when nothing is left. A
 * `GatherBuilding` covers a target node and passes changes of the amount on to it.
 */
#include "world/production/gatherable.h"

#include "core/data/item_data.h"
#include "core/save/unique_id.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/random.h"
#include "platform/render/model_renderer.h"
#include "platform/resource/fields.h"
#include "units/character/character.h"
#include "units/character/character_equip.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/objects/interactable.h"
#include "world/objects/place_index.h"
#include "world/objects/selectable.h"
#include "world/production/workable.h"

namespace Marrowvale {

namespace {

constexpr std::string_view kValueTag = "value";

// Shared by all indexes, so one moved node makes each of them rebuild when it is next asked.
std::uint64_t moves = 0;  // of any node

/// An index of some of the nodes, made anew when it is asked after a change.
class NodeIndex {
public:
    /// `revision` must grow whenever `include` may answer otherwise.
    template <class Include>
    const PlaceIndex<Gatherable>& Get(std::uint64_t revision, Include include) {
        // As long as each count only grows, no change can cancel another in the sum: 5 + 2 + 1 = 8
        // becomes 9 after a single move.
        const std::uint64_t now = Gatherable::GetAll().Revision() + moves + revision;
        if (std::exchange(built_at, now) != now) index.Rebuild(Gatherable::GetAll(), include);
        return index;
    }

private:
    PlaceIndex<Gatherable> index;
    std::uint64_t built_at = 0;
};

const PlaceIndex<Gatherable>& AllNodes() {
    static NodeIndex all;
    // Takes every node whatever its state, so there is no further revision to watch.
    return all.Get(0, [](const Gatherable&) { return true; });
}

template <class Accept>
Gatherable* FindNearestAlive(Vector3 pos, float range, const Gatherable* ignore, Accept accept) {
    return AllNodes().FindNearest(pos, range, [&](const Gatherable& node) {
        return accept(node) && &node != ignore && node.IsAlive();
    });
}

// The object itself stays enabled. It only drops out of the nearest-queries of `Selectable` and is
// no longer drawn.
void SetCovered(Selectable& node, bool covered) {
    node.selection_active = !covered;
    if (auto* look = node.GetComponent<ModelRenderer>()) look->SetEnabled(!covered);
}

}  // namespace

Gatherable* Gatherable::GetNearestUnassigned(Vector3 pos, float range) {
    // Few of a map's nodes want workers at all.
    static NodeIndex staffed;
    // May depend only on what `Workable::Revision()` follows. Anything else belongs in the search
    // below, or the index would go stale unnoticed.
    const auto wants_workers = [](const Gatherable& node) {
        return node.workable && node.workable->GetWorkerAmount() > 0;
    };
    return staffed.Get(Workable::Revision(), wants_workers)
        .FindNearest(pos, range, [](const Gatherable& node) {
            // `workable` needs no null test, since the index took only nodes that have one.
            return node.CanHarvest() && node.workable->CanBeAssigned();
        });
}

Gatherable* Gatherable::GetNearest(Vector3 pos, float range, const Gatherable* ignore) {
    return FindNearestAlive(pos, range, ignore, [](const Gatherable&) { return true; });
}

Gatherable* Gatherable::GetNearest(const ItemData* item, Vector3 pos, float range, const Gatherable* ignore) {
    return FindNearestAlive(pos, range, ignore, [item](const Gatherable& node) { return node.item == item; });
}

Gatherable* Gatherable::GetNearest(const GroupData* group, Vector3 pos, float range,
                                   const Gatherable* ignore) {
    if (!group) return nullptr;
    return FindNearestAlive(pos, range, ignore, [group](const Gatherable& node) {
        return node.select && node.select->HasGroup(group);
    });
}

// Leaves out each `GatherBuilding`, so the answer is a node itself and not a building that draws
// on one.
Gatherable* Gatherable::GetNearestSource(Vector3 pos, float range) {
    return FindNearest(GetAll(), pos, range, [](const Gatherable& node) {
        return node.IsAlive() && !dynamic_cast<const GatherBuilding*>(&node);
    });
}

void Gatherable::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("item", item);
    fields("value", value);
    fields.Check(value >= 0, "value", "a count of 0 or more");
    fields("harvestable", harvestable);
    fields("harvest_speed", harvest_speed);
    fields.Check(harvest_speed >= 0, "harvest_speed", "a speed of 0 or more");
    fields("harvest_tool", harvest_tool);
    fields("tool_required", tool_required);
    fields("loots", loots);
    fields("harvest_anim", harvest_anim);
    fields("harvest_audio", harvest_audio);
    fields("destroy_delay", destroy_delay);
    fields.Check(destroy_delay >= 0, "destroy_delay", "a time of 0 or more");
}

void Gatherable::OnCreate() {
    select = GetComponent<Selectable>();
    interact = GetComponent<Interactable>();
    workable = GetComponent<Workable>();
    construction = GetComponent<Construction>();
    uid = GetComponent<UniqueID>();
    // Taken before `OnStart` reads the save. A node described with 20 and saved with 7 has an
    // `initial_value` of 20 and a `value` of 7.
    initial_value = value;
    WatchMoves();
}

void Gatherable::OnStart() {
    if (uid && uid->HasInt(kValueTag)) value = uid->GetInt(kValueTag);
}

// An index holds the positions from its last rebuild; without this count, searches would go on
// measuring to the old place.
void Gatherable::OnMoved() {
    ++moves;
}

void Gatherable::AddValue(int amount) {
    // Its records are gone, and must not come back while it waits to be removed.
    if (destroyed) return;
    // Saturating, because a sum that wrapped to a negative number would kill a full node.
    value = SaturatingAdd(value, amount);
    if (uid) uid->SetInt(kValueTag, value);
    // Taking 5 from 3 leaves -2 and counts as used up as well. The value is saved before this
    // call, since `Kill` may drop the records and a later write would bring one back.
    if (value <= 0) Kill();
}

void Gatherable::Kill() {
    // Set first, so that `AddValue` does nothing during the delay.
    destroyed = true;
    if (select) {
        select->Kill(destroy_delay, false);
    } else {
        Object().Destroy(destroy_delay);
    }
}

ItemData* Gatherable::GetHarvestItem() const {
    MVData* entry = Random::Shared().Pick(loots);
    const auto* table = dynamic_cast<LootData*>(entry);
    // An entry is either a table to draw from or an item itself. If neither gives an item, the
    // node's own `item` is the result.
    ItemData* drawn = table ? table->GetRandomItem() : dynamic_cast<ItemData*>(entry);
    return drawn ? drawn : item;
}

bool Gatherable::CanHarvest() const {
    return harvestable && GetValue() > 0 && IsStanding(construction);
}

bool Gatherable::CanHarvest(const Character* character) const {
    if (tool_required) {
        // Where a tool is required, a null character or one without equipment is refused;
        // otherwise the character makes no difference.
        const CharacterEquip* equip = character ? character->GetEquip() : nullptr;
        if (!equip || !equip->HasEquip(harvest_tool)) return false;
    }
    return CanHarvest();
}

void GatherBuilding::Describe(Fields& fields) {
    Gatherable::Describe(fields);
    fields("target_dist", target_dist);
}

void GatherBuilding::OnCreate() {
    // Comes first, because it fills the references and sets up the watch on moves that the base
    // class relies on.
    Gatherable::OnCreate();
    buildable = GetComponent<Buildable>();
    if (buildable) buildable->onBuild.Connect(this, &GatherBuilding::OnBuild);
}

void GatherBuilding::OnStart() {
    Gatherable::OnStart();
    OnBuild();
}

void GatherBuilding::OnDestroy() {
    // `hidden` is set only once this building has covered a node, so one that was never finished
    // uncovers nothing.
    if (hidden) SetCovered(*hidden, false);
}

void GatherBuilding::OnBuild() {
    target = FindTarget();
    // While the building is still being placed it has a target but leaves it visible. The
    // `onBuild` signal runs this again, and `OnStart` does so for a building that is there when
    // the scene starts.
    if (!target || IsBuilding()) return;
    hidden = target->GetSelectable();
    if (hidden) SetCovered(*hidden, true);
}

void GatherBuilding::AddValue(int amount) {
    // The building's own `value` and record stay as they are; the target does the counting.
    // Without a target the amount is ignored.
    if (target) target->AddValue(amount);
}

bool GatherBuilding::IsBuilding() const {
    return buildable && buildable->IsBuilding();
}

}  // namespace Marrowvale
