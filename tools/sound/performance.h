#pragma once

#include "platform/audio/score.h"
#include "recording.h"

namespace Marrowvale {

/// A stereo recording of the score's length and loudness, played on the General MIDI sounds of `sound_font`
/// with a player's small unevenness. The same score always gives the same samples.
Recording Perform(const Score& score, const std::string& sound_font);

}  // namespace Marrowvale
