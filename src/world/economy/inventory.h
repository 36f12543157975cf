#pragma once

#include "platform/base/signal.h"
#include "platform/scene/registered.h"
#include "world/economy/stock.h"

namespace Marrowvale {

class Storage;

/// A container of goods: the colony's stock, a unit's bag, or the wares of a shop, which it draws anew each
/// day.
class Inventory : public Stock, public Registered<Inventory> {
public:
    static constexpr std::string_view shop_group_id = "shop";

    /// The colony's stock; null in a scene without one.
    static Inventory* GetGlobal();
    static std::string_view GetGlobalInventoryUID();
    static InventoryData& GetGlobalData();
    static Inventory* Get(std::string_view uid);

    /// Keeps rare and bulky wares of a fresh draw to their own ranges.
    static void FixShopItemsQuantity(std::vector<ItemSet>& sets);

    Inventory();

    void Describe(Fields& fields) override;
    InventoryData& SData() const override;

    /// Moves over as much as fits.
    void Transfer(Inventory& target);
    void Transfer(const Storage& storage);

    /// Replaces a shop's wares with a fresh draw. Does nothing for any other inventory.
    void RefreshInventoryByDay();
    /// Warns of each watched group that is low but not empty, at most once in `event_triger_gap` days.
    void GroupLowEventUpdate();

    // A shop's draw. Each range runs from its smallest value up to but without its largest.
    bool commno_resources = true;        // false: special goods every day
    std::vector<int> special_gap{0, 0};  // the days on which the special goods may come next
    GroupData* common_group = nullptr;   // when set, it takes the place of the weighted sets
    GroupData* special_group = nullptr;
    std::vector<ItemSet> common_item_sets;  // quantities are weights
    std::vector<ItemSet> special_item_sets;
    std::vector<int> refresh_items_count{0, 0};
    std::vector<int> refresh_item_quantity{0, 0};

    // The colony's low-stock warning.
    std::vector<GroupSet> event_groups_low_threshold;
    int event_triger_gap = 1;
    Signal<GroupData*> OnGroupSumLow;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::vector<ItemSet> DrawWares();
    void GrowWithTheColony();
    std::vector<ItemSet> WeightedPool() const;

    bool is_shop = false;
    int day = 1;  // the last one seen; never saved, so a shop restocks whenever its scene starts
    int trigger_day = 1;
};

}  // namespace Marrowvale
