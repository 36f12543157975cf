#pragma once

#include "core/data/craft_data.h"

namespace Marrowvale {

/// A kind of building.
class ConstructionData : public Catalogued<ConstructionData, CraftData> {
public:
    static constexpr bool kSorted = true;

    void Describe(Fields& fields) override;
    /// 0 when the item is no part of the cost.
    int GetItemCost(const ItemData* item) const;

    static inline std::vector<ConstructionData*>& const_list = GetAll();

    int build_limit = 0;                         // 0: no limit
    std::vector<ConstructionData*> equivalents;  // stand in for one another when buildings are counted
    std::vector<ConstructionData*> upgrades;
};

}  // namespace Marrowvale
