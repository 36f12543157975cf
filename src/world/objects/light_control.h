#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class Light;

/// Dims a light through dusk and brightens it through dawn.
class LightControl : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Light> light;

private:
    void OnUpdate() override;
};

}  // namespace Marrowvale
