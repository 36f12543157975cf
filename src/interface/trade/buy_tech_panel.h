#pragma once

#include <optional>

#include "interface/trade/ware_panel.h"

namespace Marrowvale {

class Tech;

/// The library's window: for a fixed price it draws one of the treatises on offer, and then rests some days.
/// Neither the pool nor the wait is saved.
class BuyTechPanel final : public WarePanel, public OnlyPanel<BuyTechPanel> {
public:
    BuyTechPanel() : WarePanel("buy_tech") {}

    void Describe(Fields& fields) override;

    /// `visitor` is null when it is opened from the building's panel.
    void ShowShop(Character* visitor, Tech* library);
    void ShowShop(Tech* library) { ShowShop(nullptr, library); }
    void HideShop() override;
    void OnClickBuy() override;

    /// The price is held and the wait is over.
    bool CanSell() const;
    /// The days left before the next draw: those of the wait less the days that the colony has seen since.
    int DaysToWait() const;
    /// The selected candidate's chance in percent, to two decimals.
    double GetTechProbability() const;
    /// A weighted draw from the chosen tab; null when that is empty.
    ItemData* GetTechItem() const;

    void ShowTechInfo(const ItemData* item);
    void HideTechInfo();

    int gap = 3;  // days between two draws
    Ref<Text> refresh_day;
    Ref<SceneObject> tech_info;  // the banner that names what was drawn
    Ref<SceneObject> cost_grid;
    Ref<SceneObject> cost_icon_template;

private:
    void OnCreate() override;
    void OnStart() override;
    void ListWares() override;
    void ShowDetails(ItemData* item) override;

    void UpdatePool();
    void ShowPrice();
    std::vector<ItemSet> Candidates() const;
    Routine Announce(const ItemData* item);

    Ref<Tech> tech;
    std::vector<ItemSet> available_techs;  // the pool; its items belong to `tech`
    std::vector<Ref<CraftSlot>> cost_icon_list;
    std::optional<int> drawn_on;  // the day of the last draw since the scene began
};

}  // namespace Marrowvale
