#pragma once

#include <string_view>

#include "core/data/sets.h"

namespace Marrowvale {

/// What some soldiers of one type cost the colony each day.
struct Upkeep {
    // The ids of the groups that pay for it; the coin is an item of that id too.
    static constexpr std::string_view kCoin = "coin";
    static constexpr std::string_view kFood = "food";
    static constexpr std::string_view kGrain = "grain";

    /// Nothing for a type that is neither foot nor cavalry; foot for one that is both.
    static Upkeep Of(const ItemSet& troop);

    bool operator==(const Upkeep&) const = default;

    int coin = 0;
    int food = 0;
    int grain = 0;  // for the mounts
};

}  // namespace Marrowvale
