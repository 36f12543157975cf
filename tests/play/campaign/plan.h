#pragma once

#include <string>
#include <vector>

#include "platform/math/shapes.h"

namespace Marrowvale {

/// Something for the colony to have: so many of a building, a unit type or a good, or a technology.
/// One that is lost again, such as a burnt tower or a fallen soldier, is made good.
struct Goal {
    std::string id;
    int count = 1;
    /// Where a building should stand, from the flag.
    Vector3 at = {};
    /// The ore that a mine is for.
    std::string on = {};
};

/// How a player means to win. Food, water and beds need no mention.
struct Plan {
    /// The population to build houses for.
    int people = 12;
    /// What to make for sale, the best first. Those that the colony cannot make yet are passed over.
    std::vector<std::string> wares = {"pottery", "plank", "wood"};
    /// In order, though work on the next few goes on side by side. Each needs what it rests on before it.
    std::vector<Goal> goals;
};

}  // namespace Marrowvale
