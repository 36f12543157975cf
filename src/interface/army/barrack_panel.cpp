/*
 * Shows a barrack's recruits beside the army's roster and carries out recruiting and sending home.
 * Static signals of `Barrack` open and close the window, so one panel serves whichever barrack was
 * opened last and remembers it in `barrack`. Recruits come from that barrack's inventory, enlisted
 * soldiers from the global roster, and costs are paid from the global inventory. The side that the
 * selection is on decides whether the details and the button mean recruiting or sending home.
 */
#include "interface/army/barrack_panel.h"

#include <fmt/core.h>

#include "army/soldiers/barrack.h"
#include "army/soldiers/barrack_inventory.h"
#include "army/soldiers/parade.h"
#include "army/soldiers/soldier_manager.h"
#include "core/save/save_data.h"
#include "core/ui/craft_slot.h"
#include "platform/resource/fields.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "units/character/character.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

// Strictly below the cap: with room for 20, a roster of 19 may grow and one of 20 may not. Without
// a roster nobody can be recruited.
bool BarrackPanel::CanBuy() {
    const BarrackInventory* roster = BarrackInventory::GetGlobal();
    return roster && roster->CountItems() < BarrackHouse::CountMaxSoldierPopulation();
}

Quaternion BarrackPanel::GetSpawnRot() {
    return SoldierManager::GetSpawnRot();
}

void BarrackPanel::Describe(Fields& fields) {
    WarePanel::Describe(fields);
    fields.Required("CostGrid", CostGrid);
    fields.Required("places", places);
    fields.Check(!fields.IsReading() || (gold_value && buy_cost), "buy_cost", "a price and a gold_value");
}

void BarrackPanel::OnCreate() {
    WarePanel::OnCreate();
    for (CraftSlot* slot : CostGrid->GetComponentsInChildren<CraftSlot>()) craftSlots.emplace_back(slot);
    Barrack::onOpenTrade.Connect(this,
                                 [this](Character* visitor, Barrack* shown) { ShowShop(visitor, shown); });
    Barrack::onCloseTrade.Connect(this, [this] { Hide(); });
}

void BarrackPanel::ShowShop(Character* visitor, Barrack* shown) {
    if (!shown) return;
    // A null visitor leaves the previous `character` in place. `barrack` is set before opening,
    // because the lists and the details read it.
    if (visitor) character = visitor;
    barrack = shown;
    Open();
}

void BarrackPanel::HideShop() {
    CloseThrough(barrack.Get());
}

bool BarrackPanel::CanSell(const ItemData* item) const {
    return barrack->CanRepatriate(item);
}

void BarrackPanel::ListWares() {
    const BarrackInventory* roster = BarrackInventory::GetGlobal();
    if (!roster || !barrack) return;
    gold_value->SetNumber(Inventory::GetGlobal()->CountItem(barrack->currency));
    places->SetText(fmt::format("<color={}>{}/{}</color>", CanBuy() ? "ink" : "danger", roster->CountItems(),
                                BarrackHouse::CountMaxSoldierPopulation()));
    for (const auto& [unit, count] : barrack->GetBarrackInventory()->GetItemsByOrder()) {
        // The currency may lie in either inventory, but it is what the trade is paid in, so
        // neither list offers it.
        if (unit != barrack->currency) ListForPurchase(unit, barrack->GetBuyCost(unit), count);
    }
    for (const auto& [unit, count] : roster->GetItems()) {
        if (unit != barrack->currency) ListForSale(unit, barrack->GetSellCost(unit), count, CanSell(unit));
    }
}

void BarrackPanel::ShowDetails(ItemData* item) {
    // All cost slots are cleared first, so that a shorter cost list, a sale or no selection leaves
    // nothing of the last recruit behind.
    for (CraftSlot* slot : craftSlots) slot->Hide();
    if (!item) return;
    const Inventory& stock = *Inventory::GetGlobal();
    const bool enlisted = IsSaleSelected();
    if (enlisted) {
        buy_cost->SetText(fmt::format("+{}", barrack->GetSellCost(item)));  // what he is paid off with
    } else {
        const int price = barrack->GetBuyCost(item);
        // The amount held is capped at the price: with a price of 50, holding 30 reads "30/50" and
        // holding 80 reads "50/50".
        buy_cost->SetText(fmt::format("{}/{}", std::min(price, stock.CountItem(barrack->currency)), price));
    }
    button_text->SetText(enlisted ? Localize("REPATRIATE", "遣返") : Localize("RECRUIT", "招募"));
    button->SetInteractable(enlisted ? barrack->CanRepatriate(item) : CanRecruit(item));
    if (enlisted) return;  // sending him home costs nothing

    const std::vector<ItemSet>& costs = item->craft_items;
    // The last cost is left out, as `buy_cost` shows it: of three costs, two get a slot. Adding 1
    // to `line` instead of taking 1 from the size keeps an empty list from wrapping round to a
    // huge unsigned number.
    for (std::size_t line = 0; line + 1 < costs.size() && line < craftSlots.size(); ++line)
        ShowItemSlot(*craftSlots[line], costs[line], stock.CountItem(costs[line].item));
}

bool BarrackPanel::CanRecruit(const ItemData* item) const {
    return CanBuy() && barrack->GetBarrackInventory()->HasItem(item) && item->HasCraftCost();
}

void BarrackPanel::OnClickBuy() {
    ItemData* unit = SelectedItem();
    if (unit && barrack && IsSaleSelected()) {
        if (barrack->Repatriate(unit)) PlayTradeSound();
    } else if (unit && barrack && CanRecruit(unit)) {
        // `CanRecruit` has just been asked again, so the payment does not rely on the button's
        // state from the last refresh.
        Inventory::GetGlobal()->PayCraftCost(unit);
        barrack->GetBarrackInventory()->AddItem(unit, -1);
        // Unlocks the types that are trained out of this one.
        if (SaveData& save = *SaveData::Get(); save.GetCustomInt(unit->id) == 0)
            save.SetCustomInt(unit->id, 1);
        CreatBoughtSoldier(unit);
        PlayTradeSound();
    }
    RefreshPanel();
}

void BarrackPanel::CreatBoughtSoldier(ItemData* item) const {
    if (Soldier* recruit = Soldier::Create(item, GetSpawnPos(), GetSpawnRot()))
        FallIn(*recruit, barrack->Object());
    // The roster counts the recruit even when no soldier could be placed in the scene. It is used
    // without a null check because `OnClickBuy` gets here only after `CanBuy` has found it.
    BarrackInventory::GetGlobal()->AddItem(item, 1);
}

Vector3 BarrackPanel::GetSpawnPos() const {
    const auto* gate = barrack->GetComponent<Interactable>();
    // One unit beyond the gate's reach, against the barrack's forward direction: a `use_range` of
    // 3 gives 4 units, and no gate gives 1. The scatter is added before the spot is put on the
    // ground.
    const Vector3 spot = barrack->Position() -
                         barrack->Object().Forward() * ((gate ? gate->use_range : 0) + 1) +
                         Barrack::DrawScatter();
    return Terrain::Get() ? Terrain::Get()->OnGround(spot) : spot;
}

}  // namespace Marrowvale
