#pragma once

#include "core/save/save_map.h"

namespace Marrowvale {

/// What the narrative remembers: which events ran and when, and custom values of its own, apart from those
/// of `SaveData`. Setters ignore a blank id.
struct SaveEventData {
    /// That of the current game; null when there is none.
    static SaveEventData* Get();

    void SetTriggerCount(std::string_view event_id, int value);
    int GetTriggerCount(std::string_view event_id) const { return trigger_counts.Get(event_id); }
    void SetLastInterval(std::string_view event_id, float value);
    /// When it last ran, in game hours; the lowest float for an event that never did.
    float GetLastInterval(std::string_view event_id) const;

    void SetCustomInt(std::string_view val_id, int value);
    bool HasCustomInt(std::string_view val_id) const { return custom_values_int.Contains(val_id); }
    int GetCustomInt(std::string_view val_id) const { return custom_values_int.Get(val_id); }
    void DeleteCustomInt(std::string_view val_id) { custom_values_int.Remove(val_id); }

    void SetCustomFloat(std::string_view val_id, float value);
    bool HasCustomFloat(std::string_view val_id) const { return custom_values_float.Contains(val_id); }
    float GetCustomFloat(std::string_view val_id) const { return custom_values_float.Get(val_id); }
    void DeleteCustomFloat(std::string_view val_id) { custom_values_float.Remove(val_id); }

    void SetCustomString(std::string_view val_id, std::string value);
    bool HasCustomString(std::string_view val_id) const { return custom_values_str.Contains(val_id); }
    std::string GetCustomString(std::string_view val_id) const { return custom_values_str.Get(val_id); }
    void DeleteCustomString(std::string_view val_id) { custom_values_str.Remove(val_id); }

    StringMap<int> trigger_counts;
    StringMap<float> trigger_interval;
    StringMap<int> custom_values_int;
    StringMap<float> custom_values_float;
    StringMap<std::string> custom_values_str;
    std::string current_event;  // runs again after a load
};

}  // namespace Marrowvale
