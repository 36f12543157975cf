#pragma once

#include "platform/resource/asset.h"
#include "world/nature/habitat.h"

namespace Marrowvale {

class Template;

/// One choice of a spawn group.
struct BiomeSpawn {
    void Describe(Fields& fields);

    Template* object_template = nullptr;  // "template" in content
    float probability = 1;                // a weight
};

/// Objects that are scattered together, such as the trees of a river bank.
class BiomeSpawnData final : public Definition {
public:
    void Describe(Fields& fields) override;

    /// By weight; null when no entry has any.
    Template* PickRandomTemplate(Random& random) const;
    /// The group is full once it holds more than this on an area of that many square metres.
    int GetMaxCount(float area) const;
    /// The distance that the group's objects keep from one another.
    float GetDensityDistance() const;

    float density = 50;
    float variance = 50;
    bool random_rotation = false;
    float random_scale = 0;  // how far a size may differ from 1
    std::vector<BiomeSpawn> spawns;
    Habitat habitat;
};

/// Everything that dresses a map. Earlier groups get the first choice of ground.
class BiomeData final : public Definition {
public:
    void Describe(Fields& fields) override;

    std::string id;
    std::vector<BiomeSpawnData*> spawns;
};

enum class GeneratorObjectType { Default = 0, AvoidEdge = 10, NearEdge = 12 };

/// How much room a template's objects need when they are scattered.
class GeneratorObject final : public Component {
public:
    void Describe(Fields& fields) override;

    float size = 1;        // the radius of its footprint
    float size_group = 1;  // the radius within which it draws others of its group
    GeneratorObjectType type = GeneratorObjectType::Default;
    float edge_dist = 0;
};

}  // namespace Marrowvale
