/*
 * Redraws a strip of head counts on every update, from the global roster or from one barrack's
 * stock. The icons are copies that grow from a template and are reused between updates, with the
 * surplus hidden.
 */
#include "interface/army/soldiers_ui.h"

#include "army/soldiers/barrack_inventory.h"
#include "core/ui/craft_slot.h"
#include "core/ui/line_list.h"
#include "platform/resource/fields.h"
#include "units/colonists/colonist.h"

namespace Marrowvale {

void SoldiersUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("global", global);
    fields("barrack_inventory_uid", barrack_inventory_uid);
    fields.Required("grid", grid);
    fields.Required("icon_template", icon_template);
    fields.Required("colonist", colonist);
    if (fields.IsReading())
        fields.Check(icon_template->GetComponent<CraftSlot>(), "icon_template", "a CraftSlot");
}

void SoldiersUI::OnUpdate() {
    const BarrackInventory* stock =
        global ? BarrackInventory::GetGlobal() : BarrackInventory::Get(barrack_inventory_uid);
    if (!stock) return;
    std::vector<ItemSet> troops = stock->GetItems();
    std::ranges::stable_sort(troops, {}, [](const ItemSet& troop) { return troop.item->sort_order; });
    // The extra one is the colonists' icon, so three troop types need four. Growing comes first
    // because the code below indexes the list without checking its size; if it already held six,
    // the last two would be hidden.
    GrowList(icon_list, troops.size() + 1, *icon_template, *grid);

    std::size_t used = 0;
    icon_list[used++]->SetSlot(colonist, Colonist::CountPopulation());
    for (const auto& [unit, count] : troops) icon_list[used++]->SetSlot(unit, count);
    while (used < icon_list.size()) icon_list[used++]->Hide();
}

}  // namespace Marrowvale
