#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

/// The mark above one of the player's soldiers. Its pictures are billboards, which face the camera by
/// themselves.
class BannerIcon : public Component {
public:
    void Describe(Fields& fields) override;

    void SetActive(bool active) { Object().SetActive(active); }
    void SetListening(bool on);

    Ref<SceneObject> listenCircle;  // shown while his division listens
};

}  // namespace Marrowvale
