#pragma once

#include "units/combat/person_destructible.h"

namespace Marrowvale {

/// A soldier's hit points, which are his need for health.
class SoldierDestructible final : public PersonDestructible {};

}  // namespace Marrowvale
