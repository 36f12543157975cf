#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

/// Sets its object down on the terrain, so that one layout of scenery serves on any ground.
class Grounded final : public Component {
public:
    void Describe(Fields& fields) override;

    float sink = 0;  // keeps a wide footing from hanging over a slope

private:
    void OnCreate() override;
};

}  // namespace Marrowvale
