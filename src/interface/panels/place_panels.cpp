/*
 * Shows the live state of building sites, stores, resources, dwellings and piles. Each panel
 * accepts an object by the component it carries, and most keep a reference to that component in
 * `Open` and rewrite their figures from it in `Follow`. The panels of sites, resources and piles
 * also close themselves there once their subject is finished or gone. A change of workers runs the
 * other way, from the selector through `OnChangeWorkers` to the resource.
 */
#include "interface/panels/place_panels.h"

#include <fmt/core.h>

#include "core/data/item_data.h"
#include "core/ui/bars.h"
#include "core/ui/craft_slot.h"
#include "core/ui/item_slots.h"
#include "core/ui/small_widgets.h"
#include "interface/panels/destroy_panel.h"
#include "platform/resource/fields.h"
#include "platform/ui/text.h"
#include "world/buildings/house.h"
#include "world/buildings/storage.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"

namespace Marrowvale {

void ConstructingPanel::Describe(Fields& fields) {
    ObjectPanel::Describe(fields);
    fields.Required("progress", progress);
    fields.Required("percentage", percentage);
}

bool ConstructingPanel::IsShowable(Selectable* object) const {
    const auto* building = object->GetComponent<Construction>();
    // A finished building still has its `Construction`, so the component alone is not enough; this
    // leaves finished buildings to the other panels.
    return building && building->IsConstructing();
}

void ConstructingPanel::OnClickDestroy() {
    // Hands the matter to the `DestroyPanel`, whereas `OnClickQuickDestroy` cancels the site at
    // once.
    if (DestroyPanel* question = DestroyPanel::Get()) question->ShowDestroy(construct.Get());
}

void ConstructingPanel::OnClickQuickDestroy() {
    // The site may have been completed or removed since the panel opened, and then there is
    // nothing to cancel.
    if (construct && construct->IsConstructing()) construct->CancelConstruct();
}

void ConstructingPanel::Open(Selectable& object) {
    construct = object.GetComponent<Construction>();
}

void ConstructingPanel::Follow() {
    if (!construct || construct->IsCompleted()) return Hide(false);
    progress->value = construct->GetProgress();
    progress->value_max = construct->GetProgressDuration();
    // A duration of zero counts as no progress, which avoids a division by zero. At 45 of 60 the
    // share is 0.75 and the text "75%"; rounding down keeps 59.9 of 60 at "99%".
    const float share = progress->value_max > 0 ? progress->value / progress->value_max : 0;
    if (construct->HasPaidCost()) {
        percentage->SetText(fmt::format("{}%", FloorToInt(share * 100)));
    } else {
        // Until the cost is paid, the same text tells what holds the site up: the goods still
        // missing, or a builder when none are.
        const std::string missing = DescribeMissingCost(*construct->GetData());
        percentage->SetText(missing.empty() ? Localize("Waiting for a builder", "等待工人开工") : missing);
    }
}

void StoragePanel::Describe(Fields& fields) {
    ObjectPanel::Describe(fields);
    fields("slots", slots);
}

bool StoragePanel::IsShowable(Selectable* object) const {
    return object->GetComponent<Storage>() != nullptr;
}

void StoragePanel::Open(Selectable& object) {
    storage = object.GetComponent<Storage>();
}

void StoragePanel::Follow() {
    if (storage) ShowItems(slots, storage->GetInventory()->GetItems());
}

void GatherPanel::Describe(Fields& fields) {
    ObjectPanel::Describe(fields);
    fields.Required("quantity", quantity);
    fields.Required("workers_select", workers_select);
    fields.Required("workers_group", workers_group);
}

bool GatherPanel::IsShowable(Selectable* object) const {
    const auto* node = object->GetComponent<Gatherable>();
    // A node that yields nothing is refused here, and `Open` relies on that when it dereferences
    // the item.
    return node && node->GetItem();
}

void GatherPanel::OnChangeWorkers(int value) {
    if (resource && resource->GetWorkable()) resource->GetWorkable()->SetWorkerAmount(value);
}

void GatherPanel::OnStart() {
    workers_select->onChange.Connect(this, &GatherPanel::OnChangeWorkers);
}

void GatherPanel::Open(Selectable& object) {
    resource = object.GetComponent<Gatherable>();
    // A well or a mine keeps its own picture and description, under the name of what it yields.
    if (!object.GetComponent<Construction>()) ShowHeading(resource->GetItem());
    // Set after `ShowHeading`, so the title is the name of the yield whichever way the heading was
    // filled.
    title->SetText(resource->GetItem()->GetTitle());
    workers_group->SetActive(resource->GetWorkable() != nullptr);
}

void GatherPanel::Follow() {
    if (!resource || !resource->IsAlive()) return Hide(false);
    quantity->SetText(OutOf(resource->GetValue(), resource->GetMaxValue()));
    if (const Workable* work = resource->GetWorkable())
        workers_select->Show(work->GetWorkerAmount(), work->workers_max);
}

void HousePanel::Describe(Fields& fields) {
    ObjectPanel::Describe(fields);
    fields.Required("population", population);
}

bool HousePanel::IsShowable(Selectable* object) const {
    return object->GetComponent<House>() != nullptr;
}

void HousePanel::Open(Selectable& object) {
    // A house with a `Construction` keeps the heading it has. `Open` stores nothing, because the
    // figure shown is that of the whole colony.
    if (!object.GetComponent<Construction>()) title->SetText("Population");
}

void HousePanel::Follow() {
    population->SetText(PopulationText());
}

void ItemPanel::Describe(Fields& fields) {
    ObjectPanel::Describe(fields);
    fields.Required("quantity", quantity);
}

bool ItemPanel::IsShowable(Selectable* object) const {
    return object->GetComponent<Item>() != nullptr;
}

void ItemPanel::Open(Selectable& object) {
    item = object.GetComponent<Item>();
}

void ItemPanel::Follow() {
    // The pile can disappear while it is selected, so the reference is tested on each frame before
    // its quantity is read.
    if (!item) return Hide(false);
    quantity->SetNumber(item->quantity);
}

}  // namespace Marrowvale
