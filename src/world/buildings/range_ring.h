#pragma once

#include "platform/scene/scene_object.h"

namespace Marrowvale {

class Template;

/// The circle on the ground that shows how far a building reaches. It is made when it is first shown.
class RangeRing {
public:
    /// `look` is a ring of radius 1; without one nothing is shown.
    void Show(bool shown, SceneObject& owner, Template* look, float range);
    bool IsShown() const { return ring && ring->IsActiveSelf(); }

private:
    Ref<SceneObject> ring;
};

}  // namespace Marrowvale
