#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

/// Switches its object off on the kind of device that it is not meant for.
class DeviceVisibility final : public Component {
public:
    void Describe(Fields& fields) override;

    bool desktop = true;
    bool mobile = true;

private:
    void OnStart() override;
};

}  // namespace Marrowvale
