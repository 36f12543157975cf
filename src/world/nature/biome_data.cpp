/*
 * Reads and checks the content that says what is scattered on a map, and turns a group's settings
 * into the numbers the scattering works with. Density and variance shape both the largest count
 * and the spacing, and each is a divisor in one of them, so both must be above 0.
 */
#include "world/nature/biome_data.h"

#include "core/data/mv_data.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"

namespace Marrowvale {
namespace {

constexpr float kAreaPerObject = 10;  // where density and variance are equal
constexpr float kFreeVariance = 150;  // at which objects keep no distance at all

}  // namespace

void BiomeSpawn::Describe(Fields& fields) {
    fields.Required("template", object_template);
    fields("probability", probability);
    fields.Check(probability >= 0, "probability", "a weight of 0 or more");
}

void BiomeSpawnData::Describe(Fields& fields) {
    fields("density", density);
    fields("variance", variance);
    fields("random_rotation", random_rotation);
    fields("random_scale", random_scale);
    fields("spawns", spawns);
    fields("habitat", habitat);
    fields.Check(density > 0, "density", "a density above 0");
    fields.Check(variance > 0, "variance", "a variance above 0");
    fields.Check(random_scale >= 0 && random_scale < 1, "random_scale", "a share of 0 or more and below 1");
}

Template* BiomeSpawnData::PickRandomTemplate(Random& random) const {
    float total = 0;
    for (const BiomeSpawn& spawn : spawns) total += spawn.probability;
    // Walks the weights until the draw falls inside one. With weights 1 and 3, a draw of 2.5
    // passes the first, leaves 1.5 and lands in the second. A weight of 0 is never picked.
    float left = random.Range(0.0f, total);
    for (const BiomeSpawn& spawn : spawns) {
        if (spawn.probability > left) return spawn.object_template;
        left -= spawn.probability;
    }
    return nullptr;
}

int BiomeSpawnData::GetMaxCount(float area) const {
    // The defaults of 50 and 50 on 10000 square metres give 10000 * 50 / (50 * 10) = 1000.
    return RoundToInt(area * density / (variance * kAreaPerObject));
}

float BiomeSpawnData::GetDensityDistance() const {
    // The defaults give (150 - 50) / 50 = 2. Above a variance of 150 the result is negative, which
    // no distance can fall below.
    return (kFreeVariance - variance) / density;
}

void BiomeData::Describe(Fields& fields) {
    DescribeId(fields, *this, id);
    fields("spawns", spawns);
    fields.Check(std::ranges::count(spawns, nullptr) == 0, "spawns", "a group in every entry");
}

void GeneratorObject::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("size", size);
    fields("size_group", size_group);
    fields("type", type);
    fields("edge_dist", edge_dist);
    fields.Check(size >= 0, "size", "a radius of 0 or more");
    fields.Check(size_group >= 0, "size_group", "a radius of 0 or more");
    fields.Check(edge_dist >= 0, "edge_dist", "a distance of 0 or more");
}

}  // namespace Marrowvale
