#pragma once

#include "core/game/pause_reason.h"
#include "platform/base/language.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Character;
class GroupData;
class Inventory;
class ItemData;
class Selectable;

/// Anyone who buys and sells at factors of an item's trade cost: a trader, the exchange, a barrack.
class Dealer : public Component {
public:
    void Describe(Fields& fields) override;

    /// What the colony pays for one.
    int GetBuyCost(const ItemData* item) const;
    /// What the colony gets for one.
    virtual int GetSellCost(const ItemData* item) const;
    Selectable* GetSelectable() const { return selectable; }

    LocalText title;
    ItemData* currency = nullptr;
    GroupData* sell_group = nullptr;  // when set, it takes nothing else
    float buy_factor = 1;
    float sell_factor = 0.5f;

protected:
    Dealer() = default;

    void OnCreate() override;

private:
    Ref<Selectable> selectable;
};

/// A dealer in goods, whose wares are the object's own `Inventory`. Play stands still while it is open.
class Shop : public Dealer {
public:
    /// `character` is the unit that came to trade, if any.
    void OpenTrade(Character* character = nullptr);
    void CloseTrade();
    Inventory* GetInventory() const { return inventory; }

protected:
    explicit Shop(PauseReason pause) : pause(pause) {}

    void OnCreate() override;

private:
    /// Tells this kind of shop's window.
    virtual void AnnounceOpen(Character* character) = 0;
    virtual void AnnounceClose() = 0;

    PauseReason pause;
    Ref<Inventory> inventory;
};

class Trader final : public Shop {
public:
    /// Also the pause of a city's market, which the same window shows.
    static constexpr PauseReason kPause = PauseReason::Trade;

    Trader() : Shop(kPause) {}

    static inline Signal<Character*, Trader*> onOpenTrade;
    static inline Signal<> onCloseTrade;

private:
    void AnnounceOpen(Character* character) override { onOpenTrade.Emit(character, this); }
    void AnnounceClose() override { onCloseTrade.Emit(); }
};

/// The bazaar, which pays well for its city's special goods.
class Exchange final : public Shop {
public:
    static constexpr PauseReason kPause = PauseReason::Exchange;

    Exchange() : Shop(kPause) {}

    void Describe(Fields& fields) override;
    int GetSellCost(const ItemData* item) const override;

    static inline Signal<Character*, Exchange*> onOpenTrade;
    static inline Signal<> onCloseTrade;

    GroupData* CitySpecialGroup = nullptr;

private:
    void AnnounceOpen(Character* character) override { onOpenTrade.Emit(character, this); }
    void AnnounceClose() override { onCloseTrade.Emit(); }
};

}  // namespace Marrowvale
