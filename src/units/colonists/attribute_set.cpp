/*
 * Reads and changes attribute values that a derived class supplies through Store, by the
 * definitions listed in attributes. OnStart fills in missing values; later changes pass through
 * AddAttribute and SetAttribute, which do nothing while IsFrozen or for a type without a
 * definition. IsLow and GetStatusText compare the stored values with the thresholds of the
 * definitions.
 */
#include "units/colonists/attribute_set.h"

#include "core/data/attribute_data.h"
#include "core/save/save_records.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

namespace {

constexpr float kDefaultMax = 100;

}  // namespace

void AttributeSet::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("attributes", attributes);
}

void AttributeSet::OnStart() {
    AttributeStore& values = Store();
    for (const AttributeData* attribute : attributes) {
        // A saved value wins over the definition: one saved at 30 stays there though its
        // start_value is 80.
        if (!values.HasAttribute(attribute->type))
            values.SetAttributeValue(attribute->type, attribute->start_value, attribute->max_value);
    }
}

AttributeData* AttributeSet::GetAttribute(AttributeType type) const {
    const auto found = std::ranges::find(attributes, type, &AttributeData::type);
    return found == attributes.end() ? nullptr : *found;
}

bool AttributeSet::HasAttribute(AttributeType type) const {
    return GetAttribute(type) && Store().HasAttribute(type);
}

float AttributeSet::GetAttributeValue(AttributeType type) const {
    return Store().GetAttributeValue(type);
}

float AttributeSet::GetAttributeMax(AttributeType type) const {
    const AttributeData* attribute = GetAttribute(type);
    return attribute ? attribute->max_value : kDefaultMax;
}

void AttributeSet::AddAttribute(AttributeType type, float value) {
    const AttributeData* attribute = GetAttribute(type);
    if (attribute && !IsFrozen()) Store().AddAttributeValue(type, value, attribute->max_value);
}

void AttributeSet::SetAttribute(AttributeType type, float value) {
    if (!IsFrozen() && HasAttribute(type)) Store().SetAttributeValue(type, value, GetAttributeMax(type));
}

// The threshold itself is low: with 20, a value of 20 counts and 21 does not. A type that the set
// does not define is never low.
bool AttributeSet::IsLow(AttributeType type) const {
    const AttributeData* attribute = GetAttribute(type);
    return attribute && GetAttributeValue(type) <= attribute->low_threshold;
}

// False for an empty set.
bool AttributeSet::IsAnyDepleted() const {
    return std::ranges::any_of(
        attributes, [this](const AttributeData* attribute) { return IsDepleted(attribute->type); });
}

// Empty when nothing is low; otherwise the texts follow the order of attributes, with a comma
// between them.
std::string AttributeSet::GetStatusText() const {
    std::string status;
    for (const AttributeData* attribute : attributes) {
        if (!IsLow(attribute->type)) continue;
        if (!status.empty()) status += ", ";
        status += LowText(*attribute);
    }
    return status;
}

const std::string& AttributeSet::LowText(const AttributeData& attribute) const {
    return attribute.GetLow();
}

}  // namespace Marrowvale
