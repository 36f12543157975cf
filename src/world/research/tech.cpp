/*
 * Turns the technologies on random offer into items that can be drawn by weight, once, as the
 * library starts. Opening and closing only raise shared signals.
 */
#include "world/research/tech.h"

#include "core/data/tech_data.h"
#include "platform/resource/fields.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

void Tech::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Text("title", title, optionTitle);
    fields("required_items", required_items);
    fields("all_techs", all_techs);
}

void Tech::OnCreate() {
    selectable = GetComponent<Selectable>();
}

void Tech::OnStart() {
    // Listeners must fill random_tech during this call, since the loop reads it next.
    onNeedOffer.Emit(this);
    for (const auto& [tech, weight] : random_tech) {
        // A technology is drawn in the likeness of the first thing that its research costs.
        if (!tech || tech->craft_items.empty()) continue;
        // all_techs points at this copy, so `offered` must keep it alive; the unique_ptr keeps its
        // address fixed as the vector grows.
        ItemTechData& item =
            *offered.emplace_back(std::make_unique<ItemTechData>(*tech->craft_items.front().item));
        item.tech = tech;
        all_techs.push_back({&item, weight});
    }
}

void Tech::CloseTrade() {
    onCloseTrade.Emit();
}

}  // namespace Marrowvale
