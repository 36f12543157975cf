/*
 * Numbers the sides, divisions, commands and formation types that orders are made of.
 */
#pragma once

#include <string_view>

namespace Marrowvale {

enum class TeamEnum { Default = 0, Team1 = 1, Team2 = 2, AllyTeam = 3 };

enum class Divisions {
    Infantry = 0,
    Archer = 1,
    Cavalry = 2,
    HorseArcher = 3,
    FifthGroup = 4,
    SixthGroup = 5,
    SeventhGroup = 6,
    EighthGroup = 7,
    NinthGroup = 8,
};

// The values index a table of Chinese wordings, so a new one needs its entry there at the same
// place.
enum class Commands { Stop = 0, AttackFocusedEnemy = 1, GotToPoint = 2, FollowLeader = 3, Charge = 4 };

enum class FormationType { Line = 0, Square = 1, Wedge = 2, Circle = 3, None = 4 };

/// What the player reads when the order is given.
std::string_view GetEnumDescription(Commands command);
std::string_view GetEnumDescription(FormationType type);

}  // namespace Marrowvale
