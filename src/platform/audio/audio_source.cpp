/*
 * Keeps the state of playing apart from the sound itself: frame time and the clip's length decide
 * `IsPlaying`, while the stream, which may be null, is only what is heard. `Stop` clears both, and
 * `Play` begins with it.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_stream.h"
#include "platform/math/scalar.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"

namespace Marrowvale {

void AudioSource::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("clip", clip);
    fields("volume", volume);
    fields("loop", loop);
    fields("play_on_start", play_on_start);
    fields("priority", priority);
    fields.Check(volume >= 0 && volume <= 1, "volume", "a volume from 0 to 1");
    fields.Operation("Play", this, &AudioSource::Play);
    fields.Operation("Stop", this, &AudioSource::Stop);
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    playing = true;
    start_time = Time::Now();
    // The result may be null, and the source still counts as playing.
    stream = AudioDevice::Play(clip->BakedPath(), volume, loop, priority);
}

void AudioSource::Stop() {
    playing = false;
    if (stream) stream->Stop();
    // The device holds the stream too, so the fade goes on after this.
    stream.reset();
}

bool AudioSource::IsPlaying() const {
    return playing && (loop || Time::Now() - start_time < clip->Length());
}

void AudioSource::SetClip(AudioClip* value) {
    if (value != clip) Stop();
    clip = value;
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (stream) stream->SetVolume(volume);
}

void AudioSource::SetLoop(bool value) {
    // A clip that has ended stays ended, and one that stops looping plays its current round out.
    playing = IsPlaying();
    // A 2-second loop begun 7 seconds ago is 1 second into its round, so the start moves to 1
    // second ago. With the old start, a source that stops looping would count as ended at once.
    if (playing) start_time = Time::Now() - std::fmod(Time::Now() - start_time, clip->Length());
    loop = value;
    if (stream) stream->SetLoop(loop);
}

void AudioSource::OnEnable() {
    if (play_on_start) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Marrowvale
