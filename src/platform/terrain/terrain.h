#pragma once

#include <memory>
#include <optional>

#include "platform/math/color.h"
#include "platform/scene/registered.h"
#include "platform/terrain/height_field.h"

namespace Marrowvale {

class EdgeMap;
struct Landscape;

/// The land of a scene: hills, water and ground colours, generated from a short description (see
/// docs/content/landscapes.md). It is laid out in world space wherever its object stands, and never changes.
/// Everything here answers as soon as the terrain is in the scene, also ahead of its `OnCreate`.
class Terrain : public Component, public Singleton<Terrain> {
public:
    Terrain();
    ~Terrain() override;

    void Describe(Fields& fields) override;

    /// All the land, which reaches far beyond the playable ground.
    const HeightField& Heights() const;
    /// The square that can be walked and built on, as X and Z.
    Rect PlayArea() const;

    /// The height of the ground above or below `position`; in a river, that of its bed.
    float HeightAt(Vector3 position) const { return Heights().HeightAt(position.x, position.z); }
    Vector3 NormalAt(Vector3 position) const { return Heights().NormalAt(position.x, position.z); }
    Vector3 OnGround(Vector3 position) const { return {position.x, HeightAt(position), position.z}; }

    /// One level sheet of water fills whatever lies below this. Nothing in a dry land.
    std::optional<float> WaterLevel() const;
    /// 0 on dry ground.
    float WaterDepthAt(Vector3 position) const;
    Color WaterColor() const;

    /// As far as the next two can tell; they answer for the play area.
    static constexpr float kFarthestEdge = 40;
    /// To the nearest water's edge; negative in the water.
    float ShoreDistanceAt(Vector3 position) const;
    /// To the nearest roadside; negative on a road.
    float RoadDistanceAt(Vector3 position) const;

    /// The colour of the ground as a square picture over all of `Heights`, `side` texels (`Color::Packed`)
    /// wide, row by row from the least X and Z. It is painted anew on each call; about 1,024 shows every
    /// track.
    std::vector<std::uint32_t> PaintGround(int side) const;

private:
    void OnCreate() override;

    std::unique_ptr<Landscape> landscape;
    mutable std::optional<HeightField> heights;  // made on first use, so checking content stays quick
    mutable std::unique_ptr<EdgeMap> shores;     // likewise
    mutable std::unique_ptr<EdgeMap> roads;
};

}  // namespace Marrowvale
