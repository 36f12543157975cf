#pragma once

#include "platform/scene/registered.h"
#include "units/colonists/attribute_set.h"

namespace Marrowvale {

class Inventory;

/// The gauges of the colony as a whole. Each simply drifts at its hourly rate.
class ColonyManager : public AttributeSet, public Singleton<ColonyManager> {
public:
    static Inventory* GetInventory();

private:
    void OnUpdate() override;
    AttributeStore& Store() const override;
    const std::string& LowText(const AttributeData& attribute) const override;
};

}  // namespace Marrowvale
