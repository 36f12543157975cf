#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

/// Grass, flowers, pebbles: scenery that blocks nothing, and is hidden for as long as a building stands on
/// it.
class GroundCover final : public Component, public Registered<GroundCover> {
public:
    void Describe(Fields& fields) override;

    float radius = 0.5f;  // how far it spreads

private:
    friend class BareGround;

    void CountBuildings(int change);

    int buildings = 0;  // those that stand on it; the segments of a wall overlap
};

/// The rectangle around its object on which no `GroundCover` shows. Nothing of this is saved: a loaded
/// building clears its ground again.
class BareGround final : public Component {
public:
    void Describe(Fields& fields) override;

    Vector2 size;  // along its X and Z

private:
    void OnEnable() override { SetUpdating(true); }
    void OnUpdate() override;
    void OnDisable() override;

    std::vector<Ref<GroundCover>> hidden;
};

}  // namespace Marrowvale
