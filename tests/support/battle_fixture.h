#pragma once

#include "army/command/soldier_agent.h"
#include "support/scene_fixture.h"

namespace Marrowvale {

/// A level field with the shipped unit types to fight on it. Nobody charges unless ordered to, or until the
/// test spawns a `TeamAI`.
class BattleFixture : public SceneFixture {
protected:
    static constexpr float kStep = 1.0f / 30;

    BattleFixture();

    /// Facing the middle of the field along Z.
    static SoldierAgent& Enlist(std::string_view type, Team& team, Vector3 position);
    /// Side by side along X, around `center`.
    static std::vector<SoldierAgent*> Enlist(int count, std::string_view type, Team& team, Vector3 center);
    /// The player's leader, who does nothing by himself.
    SoldierAgent& SpawnAvatar(Vector3 position = {});

    /// False when `seconds` pass first.
    static bool RunUntil(float seconds, const std::function<bool()>& done);
};

}  // namespace Marrowvale
