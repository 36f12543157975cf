#pragma once

#include <string>
#include <vector>

#include "core/data/attribute_type.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class AttributeData;
struct AttributeStore;

/// A set of attributes whose values lie in the saved game: a person's needs, or the gauges of the colony.
class AttributeSet : public Component {
public:
    void Describe(Fields& fields) override;

    /// Null when the set has none of that type.
    AttributeData* GetAttribute(AttributeType type) const;
    /// The set defines it and a value is saved. Nothing else can be changed.
    bool HasAttribute(AttributeType type) const;
    float GetAttributeValue(AttributeType type) const;
    /// 100 without a definition.
    float GetAttributeMax(AttributeType type) const;
    // Both keep the value between 0 and its maximum.
    void AddAttribute(AttributeType type, float value);
    void SetAttribute(AttributeType type, float value);

    bool IsLow(AttributeType type) const;
    bool IsDepleted(AttributeType type) const { return GetAttributeValue(type) <= 0; }
    bool IsAnyDepleted() const;
    /// What is low, in words.
    std::string GetStatusText() const;

    std::vector<AttributeData*> attributes;

protected:
    /// Gives each attribute without a saved value its first one.
    void OnStart() override;

    virtual AttributeStore& Store() const = 0;
    virtual bool IsFrozen() const { return false; }
    virtual const std::string& LowText(const AttributeData& attribute) const;
};

}  // namespace Marrowvale
