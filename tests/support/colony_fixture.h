#pragma once

#include "support/game_fixture.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

/// A flat world with a stock, the colony's managers, and a few kinds of colonist, need, action and job.
/// A game hour lasts 25 seconds.
class ColonyFixture : public GameFixture {
protected:
    /// `objects` is a map of the scene's further roots.
    static void StartColony(const std::string& objects = "");
    static Colonist& Settle(Vector3 pos = {}, std::string_view kind = "settler");
    static Interactable* Named(std::string_view name);
};

}  // namespace Marrowvale
