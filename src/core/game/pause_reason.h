#pragma once

#include <cstdint>

namespace Marrowvale {

/// What holds play still, besides the pause menu and a speed of 0. Each holder lets go only of its own
/// reason, and play goes on once no reason is held.
enum class PauseReason : std::uint8_t {
    Trade,     // a trader's visit or a city's market
    Exchange,  // the bazaar
    Barracks,  // recruitment
    Story,     // an event that asks for play to wait
    Help,      // How to play
};

}  // namespace Marrowvale
