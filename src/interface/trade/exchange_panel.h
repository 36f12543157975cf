#pragma once

#include "interface/trade/goods_panel.h"

namespace Marrowvale {

class Exchange;

/// The bazaar's window. It offers only what the colony knows how to use, and draws new wares on request.
class ExchangePanel final : public GoodsPanel, public OnlyPanel<ExchangePanel> {
public:
    void Describe(Fields& fields) override;

    /// `visitor` is null when it is opened from the building's panel.
    void ShowShop(Character* visitor, Exchange* shown);
    void ShowShop(Exchange* shown) { ShowShop(nullptr, shown); }
    void HideShop() override;
    void OnClickRefresh();

private:
    void OnCreate() override;
    Counterparty* Partner() override { return exchange ? partner.get() : nullptr; }

    Ref<Exchange> exchange;
    std::unique_ptr<Counterparty> partner;
};

}  // namespace Marrowvale
