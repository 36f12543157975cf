#pragma once

#include <functional>

#include "support/game_fixture.h"
#include "units/actions/action_basic.h"
#include "units/character/character.h"
#include "units/combat/destructible.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"

namespace Marrowvale {

/// Level ground with a navigation mesh, every action and job, and a small armoury. Nothing hands out jobs.
/// A game hour lasts 25 seconds.
class UnitFixture : public GameFixture {
protected:
    UnitFixture();

    /// A colonist with a bag for 5, or an object made of `components`. Both have started on return.
    Character& Hire(Vector3 pos = {});
    SceneObject& Place(Vector3 pos, const std::string& components);
    Interactable* PlaceTarget(Vector3 pos, const std::string& components);

    /// The seconds that it took; fails the test after `limit`.
    static float RunUntil(const std::function<bool()>& done, float limit = 30, float frame = kFrame);

    static ActionBasic* Action(std::string_view id) { return ActionBasic::Get(id); }
    static int InStock(std::string_view item) { return Saved().GetGlobalInventory().GetQuantity(item); }
};

}  // namespace Marrowvale
