/*
 * Works on one recipe at a time, pays for it from the global stock and delivers the product.
 * Progress comes from the workshop's own `OnUpdate` and from workers through `AddWorkerProgress`;
 * both pass through `SetProgress`, which saves it and wakes the update when there is something to
 * do. `OnUpdate` then finishes a full batch with `CompleteWork`. The recipe and its progress are
 * kept under the object's `UniqueID`, and `OnStart` reads them back.
 */
#include "world/production/factory.h"

#include "core/data/random_group.h"
#include "core/data/unit_data.h"
#include "core/game/pattern_manager.h"
#include "core/game/the_game.h"
#include "core/save/unique_id.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "units/colonists/colonist.h"
#include "world/buildings/house.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"
#include "world/objects/random_place.h"
#include "world/objects/selectable.h"
#include "world/production/workable.h"

namespace Marrowvale {

namespace {

constexpr std::string_view kSelectionTag = "selection";
constexpr std::string_view kProgressTag = "progress";
// Keeps `GetProductionSpeed` from dividing by a `craft_duration` of 0.
constexpr float kShortestRecipe = 0.01f;
constexpr float kSpawnScatter = 1;

template <class... Kinds>
bool IsOneOf(const CraftData* recipe) {
    return (dynamic_cast<const Kinds*>(recipe) || ...);
}

}  // namespace

Factory* Factory::GetNearestUnassigned(Vector3 pos, float range) {
    return FindNearest(GetAll(), pos, range, [](const Factory& workshop) {
        return workshop.workable && workshop.workable->CanBeAssigned() && workshop.CanProduce();
    });
}

void Factory::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("worker_work_speed", worker_work_speed);
    fields.Check(worker_work_speed >= 0, "worker_work_speed", "a speed of 0 or more");
    fields("auto_work_speed", auto_work_speed);
    fields.Check(auto_work_speed >= 0, "auto_work_speed", "a speed of 0 or more");
    fields("item_quantity", item_quantity);
    fields.Check(item_quantity >= 0, "item_quantity", "a count of 0 or more");
    fields("default_item", default_item);
    fields("items", items);
    if (fields.IsReading()) {
        fields.Check(GetComponent<Interactable>() && GetComponent<Inventory>() && GetComponent<UniqueID>(),
                     "items", "an Interactable, an Inventory and a UniqueID on the same object");
    }
}

void Factory::OnCreate() {
    selectable = GetComponent<Selectable>();
    interact = GetComponent<Interactable>();
    inventory = GetComponent<Inventory>();
    construction = GetComponent<Construction>();
    workable = GetComponent<Workable>();
    uid = GetComponent<UniqueID>();
}

void Factory::OnStart() {
    // Scales the speed in place, so running this twice would apply the factor twice.
    if (construction)
        worker_work_speed *= PatternManager::GetWorkSpeedFactor(construction->data->object_template);

    CraftData* saved = CraftData::Get(uid->GetString(kSelectionTag));
    // A saved id that names no recipe gives way to `default_item`.
    selected_item = saved ? saved : default_item;
    progress = uid->GetFloat(kProgressTag);
    // `Selectable::OnStart` may already have destroyed an object that the save lists as removed;
    // writing here would give it a record again.
    if (!Object().IsBeingDestroyed()) SaveSelection();
}

void Factory::OnUpdate() {
    if (!HasOwnWork()) return SetUpdating(false);
    if (TheGame::Get()->IsPaused() || !CanProduce()) return;
    SetProgress(progress + TheGame::Get()->GetFrameHours() * auto_work_speed);
    if (progress >= GetProgressMax()) CompleteWork();
}

bool Factory::HasOwnWork() const {
    // With `auto_work_speed` 0 and a recipe of 3 hours, the workshop sleeps at a progress of 2.9
    // and is woken when a worker brings it to 3.
    return selected_item && (auto_work_speed != 0 || progress >= GetProgressMax());
}

void Factory::SelectItem(CraftData* recipe) {
    selected_item = recipe;
    SaveSelection();
    // Comes after the recipe is set, because `SetProgress` decides by the new recipe whether to
    // wake the update.
    SetProgress(0);
}

void Factory::SaveSelection() {
    uid->SetString(kSelectionTag, selected_item ? selected_item->id : "");
}

void Factory::SetProgress(float value) {
    progress = value;
    uid->SetFloat(kProgressTag, progress);
    if (HasOwnWork()) SetUpdating(true);
}

void Factory::AddWorkerProgress(float speed) {
    if (CanProduce()) SetProgress(progress + worker_work_speed * speed * Time::Delta());
}

// Does not ask whether the stock can pay; `OnUpdate` has checked `CanProduce` just before.
void Factory::CompleteWork() {
    if (!selected_item) return;
    // Whatever went beyond the full batch is dropped: 2.2 hours on a recipe of 2 also restart at
    // 0.
    SetProgress(0);
    if (Inventory* stock = Inventory::GetGlobal()) stock->PayCraftCost(selected_item, item_quantity);

    if (const auto* item = dynamic_cast<ItemData*>(selected_item)) {
        // Items go to the workshop's own inventory, though the cost came from the global one.
        inventory->AddItem(item, item_quantity);
    } else if (IsOneOf<CraftGroupData, UnitData, NPCData>(selected_item)) {
        MVObject::Create(selected_item, GetSpawnPos(), GetSpawnRot());
    }
}

bool Factory::CanProduce() const {
    // The recipe is tested first because the lines below dereference it. `IsPopCap` stands last,
    // so people are counted only when nothing else forbids the work.
    if (!selected_item || !IsStanding(construction) || (selectable && selectable->IsRemoved())) return false;
    const Inventory* stock = Inventory::GetGlobal();
    return stock && stock->HasCraftCost(selected_item, item_quantity) && selected_item->HasRequirements() &&
           !IsPopCap();
}

bool Factory::IsPopCap() const {
    return IsOneOf<ColonistData, CraftGroupData>(selected_item) &&
           Colonist::CountPopulation() >= House::CountMaxPopulation();
}

// A worker of speed 0.5 at a `worker_work_speed` of 1, making batches of 4 from a recipe of 2
// hours, gives 1 * 0.5 * 4 / 2 = 1.
float Factory::GetProductionSpeed(float work_speed) const {
    if (!selected_item) return 0;
    return worker_work_speed * work_speed * static_cast<float>(item_quantity) /
           std::max(selected_item->craft_duration, kShortestRecipe);
}

Vector3 Factory::GetSpawnPos() const {
    // The extra `kSpawnScatter` makes up for the random step. With a `use_range` of 3 the middle
    // lies 4 behind the building, so the result is 3 to 5 away and not inside the range.
    return Position() - Object().Forward() * (interact->use_range + kSpawnScatter) +
           RandomOffset(0, kSpawnScatter);
}

Quaternion Factory::GetSpawnRot() {
    return Quaternion::Yaw(180);
}

float Factory::GetProgressMax() const {
    return selected_item ? selected_item->craft_duration : 0;
}

}  // namespace Marrowvale
