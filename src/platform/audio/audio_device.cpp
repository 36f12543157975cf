/*
 * Plays streams through SDL_mixer, with each voice tied to the channel of the same index. `Play`
 * opens a file, claims a voice and attaches the stream as the channel's effect; from then on the
 * sound thread pulls samples through `FillChannel`. A null `output` stands for a silent machine. A
 * finished stream keeps its voice until a later `Play` sweeps it out.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>

#include "platform/audio/audio_stream.h"
#include "platform/base/log.h"

namespace Marrowvale {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;

/// A channel of the mixer. The mixer streams only one piece by itself, so each channel loops a silent chunk
/// instead, and an effect writes its stream over the silence.
struct Voice {
    // Keeps the stream alive while the channel's effect holds a bare pointer to it.
    std::shared_ptr<AudioStream> stream;
    int priority = 0;
};

struct Output {
    std::array<Voice, kVoices> voices;
    std::array<Uint8, sizeof(std::int16_t) * AudioStream::kChannels * kBufferFrames> zeros{};
    // Points into `zeros`, so that must be declared first and the struct must stay where it was
    // made. The leading 0 tells the mixer that the memory is not its own to free.
    Mix_Chunk silence{0, zeros.data(), static_cast<Uint32>(zeros.size()), MIX_MAX_VOLUME};
    std::set<std::string> unreadable;  // warned of already
};

std::unique_ptr<Output> output;
std::atomic<float> master_volume = 1;

void FillChannel(int, void* buffer, int bytes, void* stream) {
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    static_cast<AudioStream*>(stream)->Fill({static_cast<std::int16_t*>(buffer), count}, master_volume);
}

// `voice` must be an element of the array, not a copy.
int ChannelOf(const Voice& voice) {
    return static_cast<int>(&voice - output->voices.data());
}

void Release(Voice& voice) {
    Mix_HaltChannel(ChannelOf(voice));  // drops the effect too, so the sound thread lets go of the stream
    voice = {};
}

Voice* ClaimVoice(int priority) {
    auto& voices = output->voices;
    for (Voice& voice : voices) {
        if (voice.stream && voice.stream->IsFinished()) Release(voice);
    }
    const auto idle = std::ranges::find_if(voices, [](const Voice& voice) { return !voice.stream; });
    if (idle != voices.end()) return &*idle;

    // The highest number is the least important. With all 32 voices at 128, a request at 128 gets
    // none, while one at 100 cuts off the first.
    Voice& least = *std::ranges::max_element(voices, {}, &Voice::priority);
    if (least.priority <= priority) return nullptr;
    Release(least);
    return &least;
}

}  // namespace

AudioDevice::AudioDevice() {
    // The final 0 allows no change of format, so `FillChannel` can count on 16-bit stereo whatever
    // the hardware takes.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(AudioStream::kSampleRate, AUDIO_S16SYS, AudioStream::kChannels, kBufferFrames,
                            nullptr, 0) != 0) {
        Log::Message(fmt::format("Playing without sound: {}", SDL_GetError()));
        return;
    }
    Mix_AllocateChannels(kVoices);
    output = std::make_unique<Output>();
}

AudioDevice::~AudioDevice() {
    // Closing comes first because it ends the callbacks, which read the streams and the silence
    // that `output` owns.
    if (output) Mix_CloseAudio();
    output.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::IsOpen() {
    return output != nullptr;
}

std::shared_ptr<AudioStream> AudioDevice::Play(const std::string& path, float volume, bool loop,
                                               int priority) {
    if (!output) return nullptr;
    // Opened before a voice is claimed, so that an unreadable file cuts nothing off.
    std::shared_ptr<AudioStream> stream = AudioStream::Open(path, volume, loop);
    if (!stream) {
        if (output->unreadable.insert(path).second) Log::Warning(fmt::format("Cannot play {}", path));
        return nullptr;
    }
    Voice* voice = ClaimVoice(priority);
    if (!voice) return nullptr;

    *voice = {stream, priority};
    Mix_RegisterEffect(ChannelOf(*voice), FillChannel, nullptr, stream.get());
    Mix_PlayChannel(ChannelOf(*voice), &output->silence, -1);
    return stream;
}

void AudioDevice::SetMasterVolume(float volume) {
    master_volume = volume;
}

}  // namespace Marrowvale
