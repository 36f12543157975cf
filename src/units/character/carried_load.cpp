/*
 * Picks the model of a carried load at the moment it is enabled, from the inventory found among
 * its parents. It isn't chosen again while the load stays shown, and an empty bag or a lack of
 * suitable looks leaves the model as it was.
 */
#include "units/character/carried_load.h"

#include "platform/model/model.h"
#include "platform/render/model_renderer.h"
#include "platform/resource/fields.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

void CarriedLoad::Look::Describe(Fields& fields) {
    fields("items", items);
    fields("group", group);
    fields.Required("model", model);
}

bool CarriedLoad::Look::Suits(const ItemData& item) const {
    // Once items are listed, the group is ignored.
    return items.empty() ? item.HasGroup(group) : std::ranges::count(items, &item) > 0;
}

void CarriedLoad::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("looks", looks);
}

void CarriedLoad::OnEnable() {
    const auto* bag = Object().GetComponentInParents<Inventory>();
    auto* renderer = GetComponent<ModelRenderer>();
    if (!bag || !renderer) return;
    const std::vector<ItemSet> held = bag->GetItems();
    if (held.empty()) return;

    // Of equal quantities the first wins: with 4, 7 and 7, it is the second stack.
    const ItemData& most = *std::ranges::max(held, {}, &ItemSet::quantity).item;
    const auto look = std::ranges::find_if(looks, [&most](const Look& each) { return each.Suits(most); });
    if (look != looks.end()) renderer->SetModel(look->model);
}

}  // namespace Marrowvale
