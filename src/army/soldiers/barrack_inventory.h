#pragma once

#include "platform/scene/registered.h"
#include "world/economy/stock.h"

namespace Marrowvale {

/// Soldiers counted by their unit items: the army roster, or the recruits that one barrack has to offer.
class BarrackInventory : public Stock, public Registered<BarrackInventory> {
public:
    /// The army roster; null in a scene without one.
    static BarrackInventory* GetGlobal();
    static std::string_view GetGlobalBarrackInventoryUID();
    static BarrackInventoryData& GetGlobalData();
    static BarrackInventory* Get(std::string_view uid);

    BarrackInventory();

    BarrackInventoryData& SData() const override;
    /// Those whose requirements the colony meets.
    std::vector<ItemSet> GetItemsByOrder() const;

private:
    void OnStart() override;
};

}  // namespace Marrowvale
