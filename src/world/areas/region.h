#pragma once

#include <string>
#include <string_view>

#include "platform/base/signal.h"
#include "platform/math/shapes.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Character;
class GroupData;

/// An invisible, named area, shaped by its object's collider, that notices the characters within it.
class Region : public Component, public Registered<Region> {
public:
    using Registered<Region>::GetAll;

    static std::vector<Region*> GetAll(std::string_view id);
    /// One of those with that id, at random; null when there is none.
    static Region* Get(std::string_view id);
    static Region* GetNearest(Vector3 pos, float range);

    void Describe(Fields& fields) override;

    void OnEnter(Character* actor);
    void OnExit(Character* actor);
    // These raise the signals without counting anybody.
    void TriggerRegionEffects(Character* actor) const { onEnterRegion.Emit(actor); }
    void TriggerRegionEffectsExit(Character* actor) const { onExitRegion.Emit(actor); }
    bool IsActivated() const { return nb_in_region > 0; }

    // A point on a face is outside.
    bool IsInside(Vector3 pos) const { return IsInsideXY(pos) && IsInsideXZ(pos); }
    bool IsInsideXY(Vector3 pos) const;
    bool IsInsideXZ(Vector3 pos) const;
    /// In a scene without a terrain the ground is the level y = 0.
    Vector3 PickRandomPosition(bool at_ground) const;

    std::string region_id;
    GroupData* trigger_group = nullptr;  // null: everybody counts
    Signal<Character*> onEnterRegion;    // for each who enters
    Signal<Character*> onExitRegion;     // for the last who leaves

private:
    void OnCreate() override;
    bool Counts(const Character* actor) const;

    int nb_in_region = 0;
    Bounds bounds;
};

}  // namespace Marrowvale
