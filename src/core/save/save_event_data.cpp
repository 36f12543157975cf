/*
 * Keeps the narrative's counts, times and custom values in maps inside the current game's record,
 * so they change when another game becomes current. The setters turn away a blank id before
 * touching a map, as indexing it would create the entry.
 */
#include "core/save/save_event_data.h"

#include <limits>

#include "core/save/save_data.h"
#include "platform/base/text.h"

namespace Marrowvale {

SaveEventData* SaveEventData::Get() {
    return SaveData::Get() ? &SaveData::Get()->event_data : nullptr;
}

void SaveEventData::SetTriggerCount(std::string_view event_id, int value) {
    if (!IsBlank(event_id)) trigger_counts[event_id] = value;
}

void SaveEventData::SetLastInterval(std::string_view event_id, float value) {
    if (!IsBlank(event_id)) trigger_interval[event_id] = value;
}

float SaveEventData::GetLastInterval(std::string_view event_id) const {
    const float* time = trigger_interval.Find(event_id);
    // Zero could not stand for "never", as it is also the total time at day 1, hour 0.
    return time ? *time : std::numeric_limits<float>::lowest();
}

void SaveEventData::SetCustomInt(std::string_view val_id, int value) {
    if (!IsBlank(val_id)) custom_values_int[val_id] = value;
}

void SaveEventData::SetCustomFloat(std::string_view val_id, float value) {
    if (!IsBlank(val_id)) custom_values_float[val_id] = value;
}

void SaveEventData::SetCustomString(std::string_view val_id, std::string value) {
    if (!IsBlank(val_id)) custom_values_str[val_id] = std::move(value);
}

}  // namespace Marrowvale
