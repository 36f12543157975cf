#pragma once

#include "platform/scene/registered.h"
#include "world/economy/trader.h"

namespace Marrowvale {

class BarrackInventory;
class Construction;

/// A building that recruits, out of the object's own `BarrackInventory`. Play stands still while it is open.
class Barrack final : public Dealer, public Registered<Barrack> {
public:
    static constexpr PauseReason kPause = PauseReason::Barracks;

    static Barrack* GetNearest(Vector3 pos, float range) { return FindNearest(GetAll(), pos, range); }
    static Barrack* GetMain();
    /// A random level step of up to 1, which keeps new soldiers from appearing on one spot.
    static Vector3 DrawScatter();

    /// `character` is the unit that came to recruit, if any.
    void OpenTrade(Character* character = nullptr);
    void CloseTrade();
    BarrackInventory* GetBarrackInventory() const { return barrack_inventory; }
    /// The army holds one of `unit` that may be sent home here, for a price above nothing.
    bool CanRepatriate(const ItemData* unit) const;
    /// Sends one of `unit` home: the colony is paid his price, the army roster loses him to this barrack's
    /// offer, and one of his kind leaves the colony, the nearest first.
    bool Repatriate(ItemData* unit);

    static inline Signal<Character*, Barrack*> onOpenTrade;
    static inline Signal<> onCloseTrade;

private:
    void OnCreate() override;

    Ref<BarrackInventory> barrack_inventory;
};

/// Quarters for soldiers. The finished ones add up to the cap on recruitment.
class BarrackHouse final : public Component, public Registered<BarrackHouse> {
public:
    static int CountMaxSoldierPopulation();

    void Describe(Fields& fields) override;

    bool IsCompleted() const;
    Selectable* GetSelectable() const { return select; }
    Construction* GetConstruction() const { return construct; }

    int soldier_population = 1;

private:
    void OnCreate() override;

    Ref<Selectable> select;
    Ref<Construction> construct;  // empty for one that was never a building site
};

}  // namespace Marrowvale
