#include "platform/terrain/terrain.h"

#include "platform/terrain/landscape.h"

namespace Marrowvale {

Terrain::Terrain() : landscape(std::make_unique<Landscape>()) {}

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

std::vector<std::uint32_t> Terrain::PaintGround(int side) const {
    return PaintLand(*landscape, Heights(), side);
}

}  // namespace Marrowvale
