#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/shapes.h"

namespace Marrowvale {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    std::uint32_t color = 0xFFFFFFFF;  // Color::Packed
    std::uint8_t bone = 0;             // the one bone that carries it
    std::uint8_t dye = 0;              // how far the renderer's dye (a team's or robe's colour) multiplies it
    std::uint8_t glow = 0;             // how much it shines by itself in the dark: lamps, windows, embers
    std::uint8_t sway = 0;             // how far the wind moves it: fronds, reeds, banners
};

/// Coloured triangles in their model's space. `Cross(b - a, c - a)` points out of a triangle's visible side.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

}  // namespace Marrowvale
