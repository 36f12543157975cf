#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class AttributeData;
class Buildable;

/// Raises needs of every colonist over time, wherever they are; less so once the player has gone idle.
class FaithArchitecture : public Component {
public:
    static constexpr float kIdleSeconds = 300;

    void Describe(Fields& fields) override;

    /// What idleness takes off the hourly rate. Each call runs the idle time down by one frame.
    float MouseStopCost();

    std::vector<AttributeData*> attributes;
    float stop_timer = kIdleSeconds;

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<Buildable> buildable;
};

}  // namespace Marrowvale
