/*
 * Plays sounds and spawns effects only within `kNoticedWithin` of the main camera, and ignores the
 * rest. A sound takes the first idle channel of its kind among those its distance allows, and is
 * dropped when all of them are busy.
 */
#include "army/creature/battle_effects.h"

#include <array>
#include <string>

#include "core/services/the_audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"

namespace Marrowvale::BattleEffects {
namespace {

constexpr float kNoticedWithin = 40;

// `Sound` indexes the rows, so they must keep the order of its enumerators.
const std::array<std::array<std::string, 3>, 4> kChannels = {{
    {"battle_swing_1", "battle_swing_2", "battle_swing_3"},
    {"battle_impact_1", "battle_impact_2", "battle_impact_3"},
    {"battle_voice_1", "battle_voice_2", "battle_voice_3"},
    {"battle_hoof_1", "battle_hoof_2", "battle_hoof_3"},
}};

bool IsNoticed(Vector3 position) {
    const Camera* camera = Camera::Main();
    return camera && DistanceSquared(camera->Position(), position) < kNoticedWithin * kNoticedWithin;
}

}  // namespace

void Play(Sound kind, AudioClip* clip, Vector3 position) {
    const TheAudio* audio = TheAudio::Get();
    if (!clip || !audio || !IsNoticed(position)) return;
    // The further away, the fewer channels it may take: what is near always finds one free.
    const auto& channels = kChannels[static_cast<std::size_t>(kind)];
    const float nearness = 1 - Distance(Camera::Main()->Position(), position) / kNoticedWithin;
    // At a distance of 30 nearness is 0.25, which gives 0 and so one channel; at 20 it gives 1,
    // two channels; at 10 it gives 2, all three. At the camera itself it gives 3, hence the second
    // bound in the loop.
    const auto last = static_cast<std::size_t>(nearness * static_cast<float>(channels.size()));
    for (std::size_t i = 0; i <= last && i < channels.size(); ++i) {
        const AudioSource* source = audio->GetChannel(channels[i]);
        if (!source || !source->IsPlaying()) return TheAudio::SFX3D(channels[i], clip, position);
    }
}

void Show(Template* effect, Vector3 position) {
    if (effect && IsNoticed(position)) Scene::Instantiate(*effect, position);
}

}  // namespace Marrowvale::BattleEffects
