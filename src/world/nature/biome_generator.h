#pragma once

#include <optional>

#include "platform/math/shapes.h"
#include "world/nature/biome_data.h"

namespace Marrowvale {

class Collider;

enum class WorldGeneratorMode {
    Editor = 0,
    Runtime = 10,
    Scenery = 20,  // the same every time, and no business of the saved game
};

/// Dresses a map with trees, rocks and flowers at every start of its scene. Only the world seed is saved: it
/// gives the same objects with the same uids each time, and so each finds its saved state again.
/// Generating leaves the shared random source as it found it.
class BiomeGenerator final : public Component {
public:
    static SceneObject& InstantiateTemplate(Template& source, SceneObject& parent, const Transform& pose);

    void Describe(Fields& fields) override;

    /// Generates the saved game's world, or a new one if it has none.
    void GeneratedOrLoadWorld();
    void GenerateRandomWorld();
    void GenerateRandomWorld(int new_world_seed);

    // The stages of generating, in order.
    void ClearBiomeObjects();
    void GenerateBiomeObjects();
    void SpawnBiomeGroup(const BiomeSpawnData& group, int index);
    void GenerateBiomeUID();
    void SaveWorld() const;

    bool AreObjectsGenerated() const { return Object().ChildCount() > 1; }
    bool IsInsideZone(Vector3 pos) const;
    /// A footprint of radius `size` would overlap that of a placed object.
    bool IsNearOther(Vector3 pos, float size) const;
    /// It keeps `density_dist` from the objects of the group being placed, or joins the cluster of one.
    bool IsFitDensity(Vector3 pos, float density_dist, float size_group) const;
    bool IsNearEdge(Vector3 pos, float dist) const;

    BiomeData* data = nullptr;
    WorldGeneratorMode mode = WorldGeneratorMode::Editor;
    Ref<Collider> zone;  // the area to fill, on a child
    int seed = 0;
    int iterations = 1000;  // tries for each group
    LayerMask floor_layer = LayerMask::Of(Layer::Floor);

private:
    /// The room that a template asks for.
    struct Needs;

    struct Placed {
        Vector3 pos;
        float collider_size;
        float group_size;
    };

    void OnCreate() override;
    void OnStart() override;

    std::optional<Vector3> DrawGround(const Bounds& bounds, Random& random) const;
    Clumps DrawClumps(const Habitat& habitat, Random& random) const;
    bool FitsEdge(Vector3 pos, const Needs& needs) const;

    int original_seed = 0;
    int world_seed = 0;
    std::vector<Placed> spawned_items;
    std::vector<Placed> spawned_items_group;  // of the group being placed
};

}  // namespace Marrowvale
