/*
 * Compares the stock with the goods shown last at each update, and lays the icons out again only
 * when an item or a quantity differs. The two headcounts are written at each update regardless.
 * Icons are reused from one layout to the next, and spare ones are hidden.
 */
#include "interface/hud/inventory_ui.h"

#include "army/soldiers/soldier.h"
#include "core/ui/craft_slot.h"
#include "core/ui/line_list.h"
#include "platform/resource/fields.h"
#include "platform/ui/text.h"
#include "units/colonists/colonist.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

void InventoryUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("global", global);
    fields("inventory_uid", inventory_uid);
    fields.Required("grid", grid);
    fields.Required("icon_template", icon_template);
    fields.Required("soldier_sum", soldier_sum);
    fields.Required("colonist_sum", colonist_sum);
    if (fields.IsReading())
        fields.Check(icon_template->GetComponent<CraftSlot>(), "icon_template", "a CraftSlot");
}

void InventoryUI::OnStart() {
    icon_template->SetActive(false);
    soldier_sum->SetNumber(0);
    colonist_sum->SetNumber(0);
}

void InventoryUI::OnUpdate() {
    soldier_sum->SetNumber(Soldier::CountPopulation());
    colonist_sum->SetNumber(Colonist::CountPopulation());

    const Inventory* stock = global ? Inventory::GetGlobal() : Inventory::Get(inventory_uid);
    // Without a stock, the icons stay as they were.
    if (!stock) return;
    std::vector<ItemSet> goods = stock->GetItems();
    const auto same = [](const ItemSet& a, const ItemSet& b) {
        return a.item == b.item && a.quantity == b.quantity;
    };
    if (std::ranges::equal(goods, shown, same)) return;
    // Copied before the goods move on, because `ShowGoods` sorts what it is given. `shown` has to
    // keep the stock's own order, or the comparison above would find a difference where nothing
    // had changed.
    shown = goods;
    ShowGoods(std::move(goods));
}

void InventoryUI::ShowGoods(std::vector<ItemSet> goods) {
    GrowList(icon_list, goods.size(), *icon_template, *grid);
    // Stable, so goods of equal priority keep the order of the stock.
    std::ranges::stable_sort(goods, std::greater{}, [](const ItemSet& good) { return good.item->priority; });

    std::size_t used = 0;
    // Three goods in a list of five slots fill slots 0 to 2, and the loop below hides 3 and 4.
    for (const auto& [item, quantity] : goods) icon_list[used++]->SetSlot(item, quantity);
    while (used < icon_list.size()) icon_list[used++]->Hide();
}

}  // namespace Marrowvale
