#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class CanvasGroup;
class Destructible;
class Image;

/// Floats over whatever is hurt. It hides at full health, and goes when its target dies.
class HPBar final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Image> fill;
    Ref<Destructible> target;  // unless it is set, the one that the bar hangs from

private:
    void OnStart() override;
    void OnUpdate() override;

    Ref<CanvasGroup> canvas_group;
};

}  // namespace Marrowvale
