#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class GroundRect;

/// The box on the ground that a selecting drag draws, square to the view.
class SelectionFX final : public Component {
private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<GroundRect> render;  // one unit wide and deep
};

}  // namespace Marrowvale
