#pragma once

#include "core/game/the_game.h"
#include "core/save/save_data.h"

/// The keys, ids and numbers that several systems must agree on.
namespace Marrowvale::CustomDatas {

// Custom integers of the save that the environment meter keeps.
inline constexpr std::string_view ENVIRONMENT_INIT_WOOD_SUM = "environment_init_wood_sum";
inline constexpr std::string_view ENVIRONMENT_INIT_WATER_SUM = "environment_init_water_sum";
inline constexpr std::string_view ENVIRONMENT_VALUE = "environment_value";
/// Below this reading of the meter, disasters become possible.
inline constexpr int ENVIRONMENT_DISASTER_THRESHOLD = 20;

/// Set once a game has been entered.
inline constexpr std::string_view HAPPY_CIRCLE_OPEN = TheGame::kIntroSeenKey;
inline constexpr std::string_view GAME_OPEN = HAPPY_CIRCLE_OPEN;

inline constexpr std::string_view TECH_FOLK_LITERATURE = "tech_folk_literature";
inline constexpr std::string_view TECH_MATHEMATICAL_STATISTIC = "tech_mathematical_statistic";
inline constexpr int TECH_MATHEMATICAL_STATISTIC_COMPLETED_GOLD_NUM = 900;
inline constexpr int TECH_RANDOM_NUM = SaveData::kTechOffers;
inline constexpr std::string_view ITEM_GOLD = "gold";

/// The save that holds the colony as it was before an attack.
inline constexpr std::string_view EVENT_EFFECT_SAVE = SaveData::kSnapshotName;

}  // namespace Marrowvale::CustomDatas
