#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/terrain/height_field.h"

namespace Marrowvale {

class Fields;

/// The description that a `Terrain` is generated from. Places are X and Z in the world.
struct Landscape {
    struct Dunes {
        void Describe(Fields& fields);

        float height = 0;
        float length = 40;    // from crest to crest
        float direction = 0;  // the yaw that the wind blows toward
    };

    /// What rises beyond the play area.
    struct Rim {
        void Describe(Fields& fields);

        float ridges = 0;
        float mesas = 0;
    };

    struct Spot {
        void Describe(Fields& fields);

        Vector2 at;
        float radius = 0;
    };

    struct Hill : Spot {
        void Describe(Fields& fields);

        float height = 0;
        bool mesa = false;
    };

    struct Flat : Spot {
        void Describe(Fields& fields);

        float blend = 25;  // the width of the slope around it
    };

    struct Patch : Spot {
        void Describe(Fields& fields);

        Color color;
    };

    /// A river or road: a smooth curve through its points.
    struct Course {
        void Describe(Fields& fields);

        std::vector<Vector2> path;
        float width = 3;
    };

    struct Water {
        void Describe(Fields& fields);

        float level = -0.6f;
        float depth = 1.6f;
        float banks = 12;  // how far from the shore the ground is green
        Color color = Color::Hex(0x2A9D9A);
    };

    struct Palette {
        void Describe(Fields& fields);

        Color sand = Color::Hex(0xD9B77E);
        Color crest = Color::Hex(0xE8CC96);
        Color earth = Color::Hex(0xC79E66);
        Color rock = Color::Hex(0xB07A4E);
        Color scrub = Color::Hex(0xB3AC62);
        Color grass = Color::Hex(0x7A9A48);
        Color mud = Color::Hex(0x9A8158);
        Color road = Color::Hex(0xBD935F);
        Color snow = Color::Hex(0xF4F6FA);
    };

    void Describe(Fields& fields);

    Rect PlayArea() const { return {center - Vector2{size, size} / 2, center + Vector2{size, size} / 2}; }
    bool HasWater() const { return !rivers.empty() || !ponds.empty(); }

    int seed = 0;
    Vector2 center;
    float size = 200;    // the side of the play area
    float margin = 200;  // of land around it
    Dunes dunes;
    Rim rim;
    std::vector<Hill> hills;
    std::vector<Flat> flats;
    Water water;
    std::vector<Course> rivers;
    std::vector<Spot> ponds;
    std::vector<Spot> fords;
    std::vector<Course> roads;
    std::vector<Patch> patches;
    Palette colors;
    float snow_line = kInfinity;  // the height above which the land is white
};

HeightField RaiseLand(const Landscape& landscape);
/// See `Terrain::PaintGround`.
std::vector<std::uint32_t> PaintLand(const Landscape& landscape, const HeightField& heights, int side);

}  // namespace Marrowvale
