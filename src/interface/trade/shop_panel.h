#pragma once

#include "interface/trade/goods_panel.h"

namespace Marrowvale {

class CityData;
class Trader;

/// The window of a trader, or of a city's market. Whoever opens it holds play for trade; closing it lets go
/// of that hold alone.
class ShopPanel final : public GoodsPanel, public OnlyPanel<ShopPanel> {
public:
    void Describe(Fields& fields) override;

    void ShowShop(Character* visitor, Trader* shown);
    void ShowShop(const CityData* city);
    void HideShop() override;

    // The terms of every city's market.
    ItemData* currency = nullptr;
    GroupData* CityCommonGroup = nullptr;
    float buy_factor = 1;  // a market has fixed prices, and does not read it
    float sell_factor = 0.5f;

private:
    void OnCreate() override;
    Counterparty* Partner() override { return trader || in_city ? partner.get() : nullptr; }

    Ref<Trader> trader;
    bool in_city = false;
    std::unique_ptr<Counterparty> partner;
};

}  // namespace Marrowvale
