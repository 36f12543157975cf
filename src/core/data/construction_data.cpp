/*
 * Reads a kind of building and tells how much of one item it costs.
 */
#include "core/data/construction_data.h"

#include "platform/resource/fields.h"

namespace Marrowvale {

void ConstructionData::Describe(Fields& fields) {
    CraftData::Describe(fields);
    fields("build_limit", build_limit);
    fields.Check(build_limit >= 0, "build_limit", "a limit of 0 or more, where 0 is none");
    fields("equivalents", equivalents);
    fields("upgrades", upgrades);
}

int ConstructionData::GetItemCost(const ItemData* item) const {
    // The first entry for the item decides. Costs given as groups are not searched, even if the
    // item belongs to one.
    const auto found = std::ranges::find(craft_items, item, &ItemSet::item);
    return found == craft_items.end() ? 0 : found->quantity;
}

}  // namespace Marrowvale
