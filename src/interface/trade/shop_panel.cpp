/*
 * Opens the trade window for either a trader or a city's market. Each `ShowShop` replaces the
 * counterparty and sets the state that `Partner` tests, then calls `Open`. From there `GoodsPanel`
 * treats both kinds alike.
 */
#include "interface/trade/shop_panel.h"

#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "core/data/city_data.h"
#include "core/data/item_data.h"
#include "interface/trade/city_market.h"
#include "platform/resource/fields.h"
#include "platform/ui/text.h"
#include "units/character/character.h"
#include "world/economy/trader.h"

namespace Marrowvale {

void ShopPanel::Describe(Fields& fields) {
    GoodsPanel::Describe(fields);
    fields.Check(shop_title, "shop_title", "a text");
    fields.Required("currency", currency);
    fields("CityCommonGroup", CityCommonGroup);
    fields("buy_factor", buy_factor);
    fields("sell_factor", sell_factor);
}

void ShopPanel::OnCreate() {
    GoodsPanel::OnCreate();
    Trader::onOpenTrade.Connect(this,
                                [this](Character* visitor, Trader* shown) { ShowShop(visitor, shown); });
    Trader::onCloseTrade.Connect(this, [this] { Hide(); });
}

void ShopPanel::ShowShop(Character* visitor, Trader* shown) {
    if (!visitor || !shown) return;
    character = visitor;
    trader = shown;
    // Cleared so that `Partner` depends on the trader alone and gives null once the trader is
    // gone.
    in_city = false;
    partner = std::make_unique<ShopCounterparty>(*shown);
    shop_title->SetText(shown->title.Get());
    Open();
}

void ShopPanel::ShowShop(const CityData* city) {
    if (!city) return;
    const MapManager& map = *MapManager::Get();
    const CityData* home = ArmyManager::originCity;
    // A market has no trader behind it, so `in_city` is what keeps its counterparty in use.
    trader = nullptr;
    in_city = true;
    // A new market is built at each opening, so its wares are drawn again and earlier purchases
    // leave no trace in them.
    partner = std::make_unique<CityMarket>(
        *city, CityMarket::Terms{currency, CityCommonGroup, sell_factor, map.GetCityRelationship(city),
                                 home && map.GetCityOwner(city) == home->id});
    shop_title->SetText(Localize("Local Market", "本地市集"));
    Open();
}

void ShopPanel::HideShop() {
    CloseThrough(trader.Get());
}

}  // namespace Marrowvale
