/*
 * Feeds the AttributeUI on the same object with either a colony gauge or an average over the
 * colonists. OnStart fills it once and OnUpdate repeats that every refresh_rate seconds. Only the
 * average remembers its last value, which lets it signal a fall to the low threshold.
 */
#include "interface/hud/colony_attribute_ui.h"

#include "core/data/attribute_data.h"
#include "core/ui/bars.h"
#include "platform/resource/fields.h"
#include "units/colonists/colonist_manager.h"
#include "units/colonists/colony_manager.h"

namespace Marrowvale {

void ColonyAttributeUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("type", type);
    fields("attribute", attribute);
    fields("OnAttributeLow", OnAttributeLow);
    fields("refresh_rate", refresh_rate);
    // The update methods write to this AttributeUI, which OnCreate looks up.
    if (fields.IsReading())
        fields.Check(GetComponent<AttributeUI>(), "AttributeUI", "an AttributeUI beside it");
}

void ColonyAttributeUI::UpdateUI() {
    if (type == ColonyAttributeType::GlobalAttribute) {
        UpdateGlobal();
    } else {
        UpdateAverage();
    }
}

void ColonyAttributeUI::UpdateGlobal() {
    const ColonyManager* colony = ColonyManager::Get();
    const AttributeData* data = colony ? colony->GetAttribute(attribute) : nullptr;
    // Without a colony or data for the attribute, the bar keeps what it last showed.
    if (!data) return;
    const float value = colony->GetAttributeValue(attribute);
    attribute_ui->SetAttribute(attribute, value, colony->GetAttributeMax(attribute));
    attribute_ui->SetProgressFill(value, data);
}

void ColonyAttributeUI::UpdateAverage() {
    AttributeData* data = AttributeData::Get(attribute);
    if (!data) return;
    const float average = ColonistManager::GetAverageAttribute(attribute);
    attribute_ui->SetAttribute(attribute, average, data->max_value);
    attribute_ui->SetProgressFill(average, data);

    // Signals the crossing, not the state. With a threshold of 30, the averages 35, 30, 28, 32, 29
    // signal at 30 and at 29. The first reading stands in for its own predecessor, so a colony
    // that starts out low sends nothing.
    const bool was_high = previous_average.value_or(average) > data->low_threshold;
    previous_average = average;
    if (was_high && average <= data->low_threshold) OnAttributeLow.Emit(data);
}

void ColonyAttributeUI::OnCreate() {
    attribute_ui = GetComponent<AttributeUI>();
}

// A bar that has not been set by its first update switches itself off.
void ColonyAttributeUI::OnStart() {
    UpdateUI();
}

void ColonyAttributeUI::OnUpdate() {
    if (timer.IsDue(refresh_rate)) UpdateUI();
}

}  // namespace Marrowvale
