/*
 * Works out the daily cost of a troop from the groups, trade cost and number of its soldiers.
 */
#include "army/soldiers/upkeep.h"

#include "core/data/item_data.h"

namespace Marrowvale {

namespace {

struct Rates {
    int days_to_pay_price;  // the daily wage is this fraction of the unit's trade cost
    int food;
    int grain;
};

constexpr Rates kFoot{10, 60, 0};
constexpr Rates kCavalry{8, 80, 10};

}  // namespace

Upkeep Upkeep::Of(const ItemSet& troop) {
    const auto& [unit, count] = troop;
    const bool on_foot = unit->HasGroup("melee_soldier") || unit->HasGroup("remote_soldier");
    if (!on_foot && !unit->HasGroup("soldier_cavalry")) return {};
    const Rates& rates = on_foot ? kFoot : kCavalry;
    // Multiplying before dividing keeps the fractions of small wages: 5 foot soldiers of trade
    // cost 15 make 75 / 10 = 7 coins, while 15 / 10 first would give 5.
    return {SaturatingMultiply(count, unit->trade_cost) / rates.days_to_pay_price,
            SaturatingMultiply(count, rates.food), SaturatingMultiply(count, rates.grain)};
}

}  // namespace Marrowvale
