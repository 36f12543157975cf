#pragma once

#include <optional>

#include "core/data/attribute_type.h"
#include "core/ui/refresh_timer.h"
#include "platform/base/signal.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class AttributeData;
class AttributeUI;

enum class ColonyAttributeType {
    GlobalAttribute = 0,   // a gauge of the colony itself
    ColonistAverage = 10,  // a need, averaged over the living
};

/// Keeps the `AttributeUI` on its object showing how the colony as a whole is doing.
class ColonyAttributeUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateUI();
    void UpdateGlobal();
    void UpdateAverage();

    ColonyAttributeType type = ColonyAttributeType::GlobalAttribute;
    AttributeType attribute = AttributeType::None;
    /// Each time that the average sinks to its low threshold.
    Signal<AttributeData*> OnAttributeLow;
    float refresh_rate = 0.5f;  // seconds

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<AttributeUI> attribute_ui;
    RefreshTimer timer;
    std::optional<float> previous_average;
};

}  // namespace Marrowvale
