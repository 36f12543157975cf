#pragma once

#include <string_view>

namespace Marrowvale {

/// The game modes.
enum class GamePattern {
    FreePattern = 0,
    TowerDefensePattern = 1,
    CivilizationAchievementPattern = 2,
    TradeTycoonPattern = 3,
};

/// The custom integer of the save that holds the mode.
inline constexpr std::string_view kGamePatternKey = "GamePattern";

}  // namespace Marrowvale
