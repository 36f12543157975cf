#pragma once

#include "platform/math/vector.h"

namespace Marrowvale {

class AudioClip;
class Template;

/// The sights and sounds of a fight, made only near the camera. None of them touches the game.
namespace BattleEffects {

/// Each kind has a few channels of its own, so that a hail of arrows does not drown the blows.
enum class Sound { Swing, Impact, Voice, Hoof };

void Play(Sound kind, AudioClip* clip, Vector3 position);
void Show(Template* effect, Vector3 position);

}  // namespace BattleEffects
}  // namespace Marrowvale
