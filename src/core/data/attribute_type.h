#pragma once

namespace Marrowvale {

/// The needs of a unit and the gauges of the colony. Save files hold these numbers: never change one.
enum class AttributeType {
    None = 0,
    Health = 2,
    Energy = 3,
    Happiness = 4,
    Hunger = 6,
    Thirst = 8,
    Heat = 10,
};

}  // namespace Marrowvale
