#pragma once

#include "interface/trade/goods_panel.h"

namespace Marrowvale {

class CityData;

/// One visit to a city's market. Its wares are drawn on arrival and never saved: some of the city's own goods
/// and all the common ones, the more the friendlier the city is.
class CityMarket final : public Counterparty {
public:
    struct Terms {
        ItemData* currency = nullptr;
        const GroupData* common_group = nullptr;  // null: every item
        float sell_factor = 0.5f;
        int relationship = 0;
        bool own = false;  // the city is the player's, and sells cheaply
    };

    CityMarket(const CityData& city, const Terms& terms);

    int CityCountItem(const ItemData* item) const;
    bool CityHasItem(const ItemData* item, int quantity) const { return CityCountItem(item) >= quantity; }
    /// An entry goes when it runs out.
    void CityAddItemn(ItemData* item, int delta);

    ItemData* Currency() const override { return terms.currency; }
    std::vector<ItemSet> Wares() const override { return cityAllItemSets; }
    int BuyCost(const ItemData* item) const override;
    int SellCost(const ItemData* item) const override;
    bool CanSell(const ItemData*) const override { return true; }
    /// What the colony sells here does not come back on offer.
    void Receive(ItemData* item, int quantity) override { CityAddItemn(item, std::min(quantity, 0)); }
    std::string SellCaption() const override;

private:
    Terms terms;
    std::vector<ItemSet> cityAllItemSets;
};

}  // namespace Marrowvale
