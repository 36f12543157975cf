/*
 * Answers questions about the land by generating it on first need. The description is read into
 * `landscape`; heights, shores and roads are each derived from it once and kept, while a ground
 * picture is painted per call. Reading must therefore come before the first question, since
 * nothing here drops a kept result.
 */
#include "platform/terrain/terrain.h"

#include "platform/terrain/edge_map.h"
#include "platform/terrain/landscape.h"

namespace Marrowvale {
namespace {

// The extra point puts one on the far edge too: a width of 200 takes 201. The width alone sets the
// count, as the play area is square.
Lattice MetreLattice(const Rect& area) {
    return {area.min, 1, CeilToInt(area.Width()) + 1};
}

}  // namespace

Terrain::Terrain() : landscape(std::make_unique<Landscape>()) {}

// Defined here, where `Landscape` and `EdgeMap` are complete types, which `unique_ptr` needs to
// delete them.
Terrain::~Terrain() = default;

void Terrain::Describe(Fields& fields) {
    Component::Describe(fields);
    landscape->Describe(fields);
}

void Terrain::OnCreate() {
    Object().layer = Layer::Floor;
}

const HeightField& Terrain::Heights() const {
    if (!heights) heights = RaiseLand(*landscape);
    return *heights;
}

Rect Terrain::PlayArea() const {
    return landscape->PlayArea();
}

std::optional<float> Terrain::WaterLevel() const {
    return landscape->HasWater() ? std::optional(landscape->water.level) : std::nullopt;
}

float Terrain::WaterDepthAt(Vector3 position) const {
    return std::max(landscape->water.level - HeightAt(position), 0.0f);
}

Color Terrain::WaterColor() const {
    return landscape->water.color;
}

float Terrain::ShoreDistanceAt(Vector3 position) const {
    if (!shores) {
        shores =
            std::make_unique<EdgeMap>(EdgeMap::Shores(*landscape, MetreLattice(PlayArea()), kFarthestEdge));
    }
    return shores->At({position.x, position.z});
}

float Terrain::RoadDistanceAt(Vector3 position) const {
    if (!roads) roads = std::make_unique<EdgeMap>(MetreLattice(PlayArea()), kFarthestEdge, landscape->roads);
    return roads->At({position.x, position.z});
}

std::vector<std::uint32_t> Terrain::PaintGround(int side) const {
    return PaintLand(*landscape, Heights(), side);
}

}  // namespace Marrowvale
