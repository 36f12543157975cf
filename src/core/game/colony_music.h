#pragma once

namespace Marrowvale {

/// Starts the colony's playlist from its first piece, in place of whatever music is playing.
void PlayColonyMusic();

}  // namespace Marrowvale
