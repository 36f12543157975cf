/*
 * Finds, reads and rescales attribute definitions. OnLoad copies the rates into `authored`, and
 * ScaleRates derives the live rates from that copy, so a live rate changed by other means is lost
 * at the next scaling.
 */
#include "core/data/attribute_data.h"

#include "platform/resource/fields.h"

namespace Marrowvale {

AttributeData* AttributeData::Get(AttributeType type) {
    // Searches in catalogue order by type, while the inherited lookup goes by asset name.
    const auto found = std::ranges::find(list, type, &AttributeData::type);
    return found == list.end() ? nullptr : *found;
}

void AttributeData::Describe(Fields& fields) {
    fields.Required("type", type);
    fields.Text("title", title, optionTitle);
    fields("start_value", start_value);
    fields("max_value", max_value);
    fields("value_per_hour", value_per_hour);
    fields("value_per_hour_low", value_per_hour_low);
    fields("value_per_hour_extra_factory", value_per_hour_extra_factory);
    fields("value_per_hour_threshold", value_per_hour_threshold);
    fields.Text("low_status", low_status, optionLow);
    fields("low_threshold", low_threshold);
    fields("deplete_hp_loss", deplete_hp_loss);
    fields("deplete_move_mult", deplete_move_mult);
    fields("deplete_gather_mult", deplete_gather_mult);
    // The rates and deplete_hp_loss go unchecked, as their own defaults are negative.
    fields.Check(start_value >= 0, "start_value", "a value of 0 or more");
    fields.Check(max_value >= 0, "max_value", "a value of 0 or more");
    fields.Check(low_threshold >= 0, "low_threshold", "a value of 0 or more");
    fields.Check(deplete_move_mult >= 0, "deplete_move_mult", "a factor of 0 or more");
    fields.Check(deplete_gather_mult >= 0, "deplete_gather_mult", "a factor of 0 or more");
}

void AttributeData::ScaleRates(float factor) {
    // A rate of -100 scaled by 2 and then by 0.5 ends at -50, not at -100.
    value_per_hour = authored.value_per_hour * factor;
    value_per_hour_low = authored.value_per_hour_low * factor;
    value_per_hour_extra_factory = authored.value_per_hour_extra_factory * factor;
    // The floor scales too, or it would cut off rates that a factor above 1 has made steeper.
    value_per_hour_threshold = authored.value_per_hour_threshold * factor;
}

}  // namespace Marrowvale
