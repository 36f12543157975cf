#pragma once

#include "platform/scene/component.h"

namespace Marrowvale {

class AudioClip;

/// Gives its object's button a sound.
class ButtonAudio final : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClick();

    AudioClip* click_audio = nullptr;

private:
    void OnStart() override;
};

}  // namespace Marrowvale
