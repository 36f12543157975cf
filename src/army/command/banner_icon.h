#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

/// The mark above one of the player's soldiers. Its shapes are round, so that they need not be turned
/// toward the camera.
class BannerIcon : public Component {
public:
    void Describe(Fields& fields) override;

    void SetActive(bool active) { Object().SetActive(active); }
    void SetListening(bool on);
    /// A rider is measured from the saddle, so his head is nearer.
    void SetMounted(bool mounted);

    Ref<SceneObject> listenCircle;  // shown while his division listens
    float height = 2.35f;
    float mounted_height = 1.55f;
};

}  // namespace Marrowvale
