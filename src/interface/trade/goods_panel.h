#pragma once

#include "interface/trade/ware_panel.h"

namespace Marrowvale {

class Shop;
class ShopItemQuantity;

/// Whoever stands across the counter from the colony.
class Counterparty {
public:
    virtual ~Counterparty() = default;

    virtual ItemData* Currency() const = 0;
    virtual std::vector<ItemSet> Wares() const = 0;
    virtual int BuyCost(const ItemData* item) const = 0;
    virtual int SellCost(const ItemData* item) const = 0;
    virtual bool CanSell(const ItemData* item) const = 0;
    /// The colony has sold it that many, or bought them when `quantity` is negative.
    virtual void Receive(ItemData* item, int quantity) = 0;
    virtual std::string SellCaption() const;
};

/// A trader's or the bazaar's own prices and inventory.
class ShopCounterparty : public Counterparty {
public:
    explicit ShopCounterparty(Shop& shop) : shop(shop) {}

    ItemData* Currency() const override;
    std::vector<ItemSet> Wares() const override;
    int BuyCost(const ItemData* item) const override;
    int SellCost(const ItemData* item) const override;
    bool CanSell(const ItemData* item) const override;
    void Receive(ItemData* item, int quantity) override;

private:
    Shop& shop;
};

/// A window in which the colony buys and sells a chosen amount of a good.
class GoodsPanel : public WarePanel {
public:
    void Describe(Fields& fields) override;
    void OnClickBuy() final;

    bool CanSell(const ItemData* item);

    Ref<ShopItemQuantity> shop_item_quantity;  // "item_quantity" in content

protected:
    GoodsPanel() : WarePanel("shop") {}

private:
    struct Deal;

    /// Null once it is gone.
    virtual Counterparty* Partner() = 0;

    void ListWares() final;
    void ShowDetails(ItemData* item) final;
    Deal Propose(const Counterparty& partner, ItemData* item) const;
};

}  // namespace Marrowvale
