/*
 * Shows the goods found in a harvest zone and lets the player set its workers and the good to
 * fetch first. `Show` takes the zone from the selection and `RefreshPanel` rebuilds everything
 * from it. Clicks change the zone itself and then refresh, so the panel holds no copy of the
 * priority. Between clicks, `OnUpdate` watches for a change in the zone's count.
 */
#include "interface/panels/zone_panel.h"

#include "core/data/item_data.h"
#include "core/ui/craft_slot.h"
#include "core/ui/small_widgets.h"
#include "platform/resource/fields.h"
#include "units/colonists/colonist.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"
#include "world/production/zone.h"

namespace Marrowvale {

namespace {

/// Each once: the yields of the nodes, and then the piles.
Tally<ItemData> GoodsIn(const Zone& zone) {
    Tally<ItemData> goods;
    for (const Gatherable* node : zone.GetGatherablesInZone()) {
        // Each source adds 1, whatever amount it holds.
        if (node) goods.Add(node->GetItem(), 1);
    }
    for (const Item* pile : zone.GetItemsInZone()) {
        if (pile) goods.Add(pile->data, 1);
    }
    return goods;
}

}  // namespace

void ZonePanel::Describe(Fields& fields) {
    SelectPanel::Describe(fields);
    fields.Required("workers_select", workers_select);
    fields("slots", slots);
    fields.Operation("OnClickRemove", this, &ZonePanel::OnClickRemove);
}

void ZonePanel::Show(bool instant) {
    SelectPanel::Show(instant);
    zone = select ? select->GetComponent<Zone>() : nullptr;
    RefreshPanel();
}

bool ZonePanel::IsShowable(Selectable* object) const {
    return object->GetComponent<Zone>() != nullptr;
}

void ZonePanel::RefreshPanel() {
    if (!zone) return;
    zone_count = zone->CountAllInZone();
    workers_select->Show(zone->GetWorkable()->GetWorkerAmount(), zone->GetWorkable()->workers_max);

    for (CraftSlot* slot : slots) slot->Hide();
    std::size_t used = 0;
    for (const auto& [good, sources] : GoodsIn(*zone)) {
        // Goods beyond the number of slots are left out: with six slots and eight goods, the last
        // two are not listed.
        if (used == slots.size()) break;
        CraftSlot& slot = *slots[used++];
        slot.SetSlot(good, 0);
        slot.SetHighlight(good == zone->GetPriority());
    }
}

void ZonePanel::OnChangeWorkers(int value) {
    if (zone) zone->GetWorkable()->SetWorkerAmount(value);
}

void ZonePanel::OnClickSlot(UISlot* slot) {
    const auto* entry = dynamic_cast<CraftSlot*>(slot);
    if (!zone || !entry) return;
    auto* good = dynamic_cast<ItemData*>(entry->GetItem());
    // A click on the good that already has priority clears it; any other good takes its place.
    zone->SetPriority(good == zone->GetPriority() ? nullptr : good);
    RefreshPanel();
    // Comes after `SetPriority`, so the workers choose their next task under the new priority.
    for (Colonist* worker : zone->GetWorkable()->GetAssignedWorkers()) worker->StopWork();
}

void ZonePanel::OnClickRemove() {
    if (zone) zone->Kill();
    Hide(false);
}

void ZonePanel::OnStart() {
    workers_select->onChange.Connect(this, &ZonePanel::OnChangeWorkers);
    for (CraftSlot* slot : slots) slot->onClick.Connect(this, &ZonePanel::OnClickSlot);
}

void ZonePanel::OnUpdate() {
    SelectPanel::OnUpdate();
    // Comparing the count spares a rebuild of the slots on each frame.
    if (visible && zone && zone->CountAllInZone() != zone_count) RefreshPanel();
}

}  // namespace Marrowvale
