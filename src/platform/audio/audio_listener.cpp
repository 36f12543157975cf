/*
 * Keeps the requested volume and passes the device either that or 0. Each change in the two
 * listener counts goes through `SetVolume`, which decides afresh whether to mute.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_device.h"
#include "platform/base/reset.h"
#include "platform/math/scalar.h"

namespace Marrowvale {
namespace {

float master_volume = 1;
int listeners = 0;
int enabled_listeners = 0;

const ResetHook reset([] { AudioListener::SetVolume(1); });

void Count(int& counter, int change) {
    counter += change;
    AudioListener::SetVolume(master_volume);
}

}  // namespace

float AudioListener::Volume() {
    return master_volume;
}

void AudioListener::SetVolume(float volume) {
    master_volume = Clamp01(volume);
    // At 0.6 with the only listener switched off, the device gets 0 while `Volume` still answers
    // 0.6, ready for when it is switched on again.
    const bool mute = listeners > 0 && enabled_listeners == 0;
    AudioDevice::SetMasterVolume(mute ? 0 : master_volume);
}

void AudioListener::OnCreate() {
    Count(listeners, 1);
}

void AudioListener::OnEnable() {
    Count(enabled_listeners, 1);
}

void AudioListener::OnDisable() {
    Count(enabled_listeners, -1);
}

void AudioListener::OnDestroy() {
    Count(listeners, -1);
}

}  // namespace Marrowvale
