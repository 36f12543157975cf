/*
 * Gives the small save records their text form and their guarded writes, where adding changes a
 * value already stored and never creates one.
 */
#include "core/save/save_records.h"

#include <fmt/core.h>

namespace Marrowvale {

std::string Vector3Data::ToString() const {
    return fmt::format("[{}, {}, {}]", x, y, z);
}

std::string QuaternionData::ToString() const {
    return fmt::format("[{}, {}, {}, {}]", x, y, z, w);
}

void AttributeStore::SetAttributeValue(AttributeType type, float value) {
    attributes[type] = value;
}

void AttributeStore::SetAttributeValue(AttributeType type, float value, float max) {
    // With a `max` of 100, a value of 130 is stored as 100 and one of -5 as 0. The `max` itself is
    // not kept.
    attributes[type] = Clamp(value, 0.0f, max);
}

void AttributeStore::AddAttributeValue(AttributeType type, float value) {
    if (float* stored = attributes.Find(type)) *stored += value;
}

void AttributeStore::AddAttributeValue(AttributeType type, float value, float max) {
    if (float* stored = attributes.Find(type)) *stored = Clamp(*stored + value, 0.0f, max);
}

int SavePersonData::GetXPI(std::string_view track) const {
    return FloorToInt(GetXP(track));
}

void SavePersonData::AddXP(std::string_view track, float value) {
    if (float* stored = xps.Find(track)) *stored += value;
}

void SavePersonData::SetActionEnabled(std::string_view action_id, bool enabled) {
    // The flag is stored inverted, since `IsActionEnabled` looks for 0. Enabling writes a 0 and
    // leaves the entry in place.
    disabled_actions[action_id] = enabled ? 0 : 1;
}

}  // namespace Marrowvale
