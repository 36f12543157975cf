#pragma once

#include "interface/trade/ware_panel.h"

namespace Marrowvale {

class Barrack;

/// A barrack's window: the recruits on offer beside the army, and what the chosen one costs. A soldier of the
/// army may be sent home from it for part of what he cost, which makes room for another.
class BarrackPanel final : public WarePanel, public OnlyPanel<BarrackPanel> {
public:
    /// The army is below the cap that the barracks set.
    static bool CanBuy();
    static Quaternion GetSpawnRot();

    BarrackPanel() : WarePanel("barrack") {}

    void Describe(Fields& fields) override;

    /// `visitor` is null when it is opened from the building's panel.
    void ShowShop(Character* visitor, Barrack* shown);
    void ShowShop(Barrack* shown) { ShowShop(nullptr, shown); }
    void HideShop() override;
    void OnClickBuy() override;

    void CreatBoughtSoldier(ItemData* item) const;
    /// On the ground before the barrack's gate.
    Vector3 GetSpawnPos() const;
    bool CanSell(const ItemData* item) const;

    Ref<SceneObject> CostGrid;  // holds a `CraftSlot` for each cost but the last, which the price stands for
    Ref<Text> places;           // the army's size against its cap

private:
    void OnCreate() override;
    void ListWares() override;
    void ShowDetails(ItemData* item) override;

    bool CanRecruit(const ItemData* item) const;

    Ref<Barrack> barrack;
    std::vector<Ref<CraftSlot>> craftSlots;
};

}  // namespace Marrowvale
