/*
 * Lists the goods of both sides and carries out trades between the colony and a `Counterparty`.
 * `RefreshPanel` in the base class calls `ListWares` and then `ShowDetails`. The latter and
 * `OnClickBuy` both rely on `Propose`, so the button and the trade follow the same rules. Signed
 * quantities let one path serve buying and selling.
 */
#include "interface/trade/goods_panel.h"

#include "core/ui/amount_slots.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "world/economy/inventory.h"
#include "world/economy/trader.h"

namespace Marrowvale {

std::string Counterparty::SellCaption() const {
    return Localize("SELL", "售卖");
}

ItemData* ShopCounterparty::Currency() const {
    return shop.currency;
}
std::vector<ItemSet> ShopCounterparty::Wares() const {
    return shop.GetInventory()->GetItems();
}
int ShopCounterparty::BuyCost(const ItemData* item) const {
    return shop.GetBuyCost(item);
}
int ShopCounterparty::SellCost(const ItemData* item) const {
    return shop.GetSellCost(item);
}
bool ShopCounterparty::CanSell(const ItemData* item) const {
    return item->HasGroup(shop.sell_group);
}
void ShopCounterparty::Receive(ItemData* item, int quantity) {
    shop.GetInventory()->AddItem(item, quantity);
}

/// The selected good at the chosen amount.
struct GoodsPanel::Deal {
    int available = 0;
    int amount = 0;
    std::int64_t total = 0;  // may be more than any purse holds
    bool possible = false;
};

void GoodsPanel::Describe(Fields& fields) {
    WarePanel::Describe(fields);
    fields.Required("item_quantity", shop_item_quantity);
    // The base class lets these two be absent, but here they are used without a test.
    fields.Check(gold_value && buy_cost, "gold_value", "texts for both gold_value and buy_cost");
}

bool GoodsPanel::CanSell(const ItemData* item) {
    return Partner() && Partner()->CanSell(item);
}

void GoodsPanel::ListWares() {
    const Counterparty* partner = Partner();
    if (!partner) return;
    const Inventory& colony = *Inventory::GetGlobal();
    gold_value->SetNumber(colony.CountItem(partner->Currency()));
    for (const auto& [item, quantity] : partner->Wares()) {
        // Currency is left out on both sides, since it is the means of payment and has its own
        // number above.
        if (item != partner->Currency()) ListForPurchase(item, partner->BuyCost(item), quantity);
    }
    // Goods that the partner refuses are listed too, marked as not tradable.
    for (const auto& [item, quantity] : colony.GetItems()) {
        if (item != partner->Currency())
            ListForSale(item, partner->SellCost(item), quantity, partner->CanSell(item));
    }
}

// Reads the stock afresh, so a click is judged by what is there now and not by what the slots
// show. With 4 available and 6 picked the amount becomes 4; at a price of 30 the total is 120,
// which a purse of 100 cannot buy.
GoodsPanel::Deal GoodsPanel::Propose(const Counterparty& partner, ItemData* item) const {
    const Inventory& colony = *Inventory::GetGlobal();
    const bool sale = IsSaleSelected();
    const std::vector<ItemSet> source = sale ? colony.GetItems() : partner.Wares();
    const auto entry = std::ranges::find(source, item, &ItemSet::item);

    Deal deal{.available = entry == source.end() ? 0 : entry->quantity};
    // A picked amount counts only for the item it was picked for; another item starts at 1.
    const int picked = shop_item_quantity->GetItem() == item ? shop_item_quantity->item_num : 1;
    // With nothing available the amount is still 1, and the comparison with `available` below then
    // rules the deal out.
    deal.amount = Clamp(picked, 1, std::max(deal.available, 1));
    deal.total = std::int64_t{deal.amount} * (sale ? partner.SellCost(item) : partner.BuyCost(item));
    const bool agreed =
        sale ? deal.total > 0 && partner.CanSell(item) : deal.total <= colony.CountItem(partner.Currency());
    deal.possible = agreed && deal.amount <= deal.available;
    return deal;
}

void GoodsPanel::ShowDetails(ItemData* item) {
    if (!item) return;
    // A non-null item means that `ListWares` has just found a partner, because `RefreshPanel`
    // drops a selection that was not listed.
    const Counterparty& partner = *Partner();
    const Deal deal = Propose(partner, item);
    shop_item_quantity->item_num = deal.amount;
    shop_item_quantity->SetSlot(item, deal.available);
    buy_cost->SetNumber(Saturate(deal.total));
    button_text->SetText(IsSaleSelected() ? partner.SellCaption() : Localize("BUY", "购买"));
    button->SetInteractable(deal.possible);
}

void GoodsPanel::OnClickBuy() {
    Counterparty* partner = Partner();
    ItemData* item = SelectedItem();
    if (const Deal deal = partner && item ? Propose(*partner, item) : Deal{}; deal.possible) {
        // A sale of 3 for 60 gives the colony +60 currency and -3 goods, and the partner +3; a
        // purchase turns each sign round.
        const int toward_partner = IsSaleSelected() ? 1 : -1;
        Inventory& colony = *Inventory::GetGlobal();
        colony.AddItem(partner->Currency(), Saturate(deal.total * toward_partner));
        colony.AddItem(item, -deal.amount * toward_partner);
        partner->Receive(item, deal.amount * toward_partner);
        PlayTradeSound();
    }
    RefreshPanel();
}

}  // namespace Marrowvale
