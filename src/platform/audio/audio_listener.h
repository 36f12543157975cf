#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

/// The player's ears, usually on a camera. A scene needs none to be heard, but one that has listeners is mute
/// while all of them are switched off.
class AudioListener : public Component {
public:
    /// The master volume, from 0 to 1. It outlasts scenes.
    static float Volume();
    static void SetVolume(float volume);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace Marrowvale
