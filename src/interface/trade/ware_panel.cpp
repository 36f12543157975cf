/*
 * Holds what the trading windows share: slots, tabs, selection and description. Any change ends in
 * `RefreshPanel`, which hides all slots, has the derived class list its wares through
 * `ListForPurchase` and `ListForSale`, and then calls `ShowDetails`. The selection is a slot, not
 * an item, and it lasts only if `List` puts the same ware into that slot again.
 */
#include "interface/trade/ware_panel.h"

#include <fmt/core.h>

#include "core/game/the_game.h"
#include "core/services/the_audio.h"
#include "core/ui/craft_slot.h"
#include "core/ui/item_slots.h"
#include "core/ui/small_widgets.h"
#include "platform/audio/audio_clip.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

void WarePanel::Describe(Fields& fields) {
    UISlotPanel::Describe(fields);
    fields("shop_title", shop_title);
    fields("gold_value", gold_value);
    fields.Required("buy_slots", buy_slots);
    fields("sell_slots", sell_slots);
    fields("buy_sell_audio", buy_sell_audio);
    fields("tab_group", tab_group);
    fields.Required("desc_group", desc_group);
    fields("hint", hint);
    fields.Required("title", title);
    fields.Required("desc", desc);
    fields("buy_cost", buy_cost);
    fields.Required("button", button);
    fields.Required("button_text", button_text);
    fields.Operation("HideShop", this, &WarePanel::HideShop);
    fields.Operation("OnClickBuy", this, &WarePanel::OnClickBuy);
}

void WarePanel::OnCreate() {
    UISlotPanel::OnCreate();
    for (UISlot* slot : slots) slot->Hide();
    onClickSlot.Connect(this, &WarePanel::OnClickSlot);
}

void WarePanel::OnStart() {
    for (TabFilter* tab : TabFilter::GetAll(tab_group)) {
        tab->onClick.Connect(this, [this](const TabFilter* clicked) {
            if (!visible) return;  // windows may share a set of tabs
            filter = clicked->filter_group;
            RefreshPanel();
        });
    }
}

// Selection and tab are reset before the first refresh, so nothing carries over from the previous
// visit.
void WarePanel::Open() {
    selected = nullptr;
    filter = nullptr;
    Show();
    RefreshPanel();
}

void WarePanel::Hide(bool instant) {
    UISlotPanel::Hide(instant);
    character = nullptr;
}

void WarePanel::CloseAlone(std::optional<PauseReason> pause) {
    if (pause) TheGame::Get()->UnpauseScript(*pause);
    Hide();
}

void WarePanel::OnClickSlot(UISlot* slot) {
    auto* clicked = dynamic_cast<ShopSlot*>(slot);
    // A second click on the selected slot clears the selection, as does a click on an empty one.
    selected = clicked && clicked != selected && clicked->GetItem() ? clicked : nullptr;
    RefreshPanel();
}

void WarePanel::RefreshPanel() {
    TabFilter::Select(tab_group, filter);
    // The zero remains if there is no inventory or the derived class finds nobody to trade with.
    if (gold_value) gold_value->SetNumber(0);
    for (UISlot* slot : slots) slot->Hide();
    if (!Inventory::GetGlobal()) return;

    // These count the slots filled so far and must restart at 0, or the lists would begin where
    // the last ones ended.
    buy_count = sell_count = 0;
    selection_listed = false;
    ListWares();
    // When a ware runs out the others move up, and the button must not go on to trade its neighbour.
    if (!selection_listed) selected = nullptr;

    ItemData* item = SelectedItem();
    desc_group->SetActive(item != nullptr);
    if (hint) hint->SetActive(item == nullptr);
    if (item) {
        title->SetText(item->GetTitle());
        desc->SetText(item->GetDesc());
    }
    // Also called with null, which derived classes must handle.
    ShowDetails(item);
}

void WarePanel::ListForPurchase(ItemData* ware, int price, int quantity) {
    // A slot is used up only by a ware that passes the tab, so the list has no gaps. Wares beyond
    // the last slot are left out.
    if (buy_count < buy_slots.size() && ware->HasGroup(filter))
        List(*buy_slots[buy_count++], ware, price, quantity, false, true);
}

// The tab does not apply here: the colony's goods are listed whatever is chosen.
void WarePanel::ListForSale(ItemData* ware, int price, int quantity, bool tradable) {
    if (sell_count < sell_slots.size())
        List(*sell_slots[sell_count++], ware, price, quantity, true, tradable);
}

void WarePanel::List(ShopSlot& slot, ItemData* ware, int price, int quantity, bool sell, bool tradable) {
    // Must be read before `SetSlot` replaces the ware, and relies on `Hide` leaving the item in
    // place. If slot 2 is selected and the ware in slot 1 runs out, slot 2 receives another ware
    // and the selection ends.
    const bool still_selected = selected == &slot && slot.GetItem() == ware;
    selection_listed = selection_listed || still_selected;
    slot.SetSelected(still_selected);
    slot.SetSlot(ware, price, quantity, sell, tradable);
}

ItemData* WarePanel::SelectedItem() const {
    return selected ? selected->GetItem() : nullptr;
}

// Also false when nothing is selected, so callers check the item before they take false for a
// purchase.
bool WarePanel::IsSaleSelected() const {
    return selected && selected->IsSell();
}

void WarePanel::PlayTradeSound() const {
    TheAudio::SFX("shop", buy_sell_audio);
}

// Shows held against required and returns whether it is enough: 3 of 5 reads "3/5" and gives
// false.
bool WarePanel::ShowItemSlot(CraftSlot& slot, const ItemSet& required, int held) {
    slot.SetSlot(required.item, held);
    // A slot hides a count of none, so the title stands in for it.
    Text* line = held > 0 ? slot.quantity : slot.title;
    if (line) line->SetText(fmt::format("{}/{}", held, required.quantity));
    if (slot.title) slot.title->SetEnabled(held <= 0);
    slot.SetQuantityValid(held >= required.quantity);
    return held >= required.quantity;
}

}  // namespace Marrowvale
