#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Marrowvale {

class MVData;
class UniqueID;

/// Makes a creature, or any other object, near itself every few game hours while too few are around.
class Spawner final : public Component {
public:
    void Describe(Fields& fields) override;

    int CountObjectsInRange() const;
    bool IsFull() const { return CountObjectsInRange() >= spawn_max; }
    void SpawnIfNotMax();
    /// Makes nothing when the place it draws is covered, by a roof, a tree or water.
    void Spawn();

    float spawn_interval = 8;  // in game hours
    float spawn_radius = 10;
    int spawn_max = 1;
    float spawn_max_radius = 10;  // within which objects count
    LayerMask valid_floor_layer = LayerMask::Of(Layer::Floor);
    std::vector<MVData*> spawn_data;
    float spawn_timer = 0;  // game hours since the last attempt; content may give it a head start

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<UniqueID> unique_id;
};

/// An effect that removes its object after a while.
class SpawnFX final : public Component {
public:
    void Describe(Fields& fields) override;

    float lifetime = 5;  // in seconds

private:
    void OnStart() override { Object().Destroy(lifetime); }
};

}  // namespace Marrowvale
