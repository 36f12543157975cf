#pragma once

#include "platform/scene/registered.h"

namespace Marrowvale {

class Camera;

/// Switches a colony between the strategy view and walking its streets as the avatar, who appears where the
/// strategy camera was looking.
class ViewModeChange final : public Component, public Singleton<ViewModeChange> {
public:
    void Describe(Fields& fields) override;

    /// The strategy view stays, or comes back, while a window or the story holds play still.
    void ChangeViewMode();

    Ref<Camera> cameraMain;
    Ref<SceneObject> player;

private:
    void OnStart() override;
    void OnUpdate() override;

    void SetAvatarView(bool on);
};

}  // namespace Marrowvale
