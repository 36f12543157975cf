/*
 * Connects the trade window to a bazaar. The `Exchange` signals open and hide it, and `ShowShop`
 * wraps the exchange in a counterparty that narrows its wares. Listing, pricing and trading are
 * then left to `GoodsPanel`.
 */
#include "interface/trade/exchange_panel.h"

#include "platform/resource/fields.h"
#include "units/character/character.h"
#include "world/economy/inventory.h"
#include "world/economy/trader.h"

namespace Marrowvale {

namespace {

class BazaarCounterparty final : public ShopCounterparty {
public:
    using ShopCounterparty::ShopCounterparty;

    // The purchase check reads this same list, so a ware filtered out here can be neither seen nor
    // bought.
    std::vector<ItemSet> Wares() const override {
        std::vector<ItemSet> wares = ShopCounterparty::Wares();
        std::erase_if(wares, [](const ItemSet& ware) { return !ware.item->HasRequirements(); });
        return wares;
    }
};

}  // namespace

void ExchangePanel::Describe(Fields& fields) {
    GoodsPanel::Describe(fields);
    fields.Operation("OnClickRefresh", this, &ExchangePanel::OnClickRefresh);
}

void ExchangePanel::OnCreate() {
    GoodsPanel::OnCreate();
    Exchange::onOpenTrade.Connect(this,
                                  [this](Character* visitor, Exchange* shown) { ShowShop(visitor, shown); });
    Exchange::onCloseTrade.Connect(this, [this] { Hide(); });
}

void ExchangePanel::ShowShop(Character* visitor, Exchange* shown) {
    if (!shown) return;
    if (visitor) character = visitor;
    exchange = shown;
    // The counterparty keeps a plain reference to the exchange, which is why `Partner` tests
    // `exchange` first. Both must be set before `Open`, which lists the wares at once.
    partner = std::make_unique<BazaarCounterparty>(*shown);
    Open();
}

void ExchangePanel::HideShop() {
    CloseThrough(exchange.Get());
}

void ExchangePanel::OnClickRefresh() {
    if (exchange) exchange->GetInventory()->RefreshInventoryByDay();
}

}  // namespace Marrowvale
