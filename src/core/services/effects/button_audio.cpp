/*
 * Connects to the button on the same object at start and plays the clip on the "ui" channel at
 * each click.
 */
#include "core/services/effects/button_audio.h"

#include "core/services/the_audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"

namespace Marrowvale {

void ButtonAudio::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("click_audio", click_audio);
    fields.Operation("OnClick", this, &ButtonAudio::OnClick);
}

void ButtonAudio::OnClick() {
    // `SFX` plays with priority, so a quick second click restarts the sound.
    TheAudio::SFX("ui", click_audio);
}

void ButtonAudio::OnStart() {
    if (auto* button = GetComponent<Button>()) button->onClick.Connect(this, &ButtonAudio::OnClick);
}

}  // namespace Marrowvale
