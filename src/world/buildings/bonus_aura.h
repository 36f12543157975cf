#pragma once

#include "core/data/attribute_type.h"
#include "core/data/bonus.h"
#include "platform/scene/component.h"
#include "world/buildings/range_ring.h"

namespace Marrowvale {

class Construction;

/// Feeds a need of the colonists near a finished building, or lends them a bonus while they stay there.
class BonusAura : public Component {
public:
    void Describe(Fields& fields) override;

    /// Only an aura of happiness has a ring.
    void ShowHappyBonusRange(bool show);
    bool IsRangeShown() const { return select_fx.IsShown(); }

    AttributeType attribute = AttributeType::None;
    BonusType bonus = BonusType::None;
    float value = 0;  // points of the need in a game hour, and the size of the bonus
    float range = 10;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Construction> construction;  // empty for an aura that is no building's
    RangeRing select_fx;
};

}  // namespace Marrowvale
