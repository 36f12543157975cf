#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector.h"

namespace Marrowvale {

class GroundRect;
class GroundRing;
class Terrain;

/// Unlit triangles that are made anew each frame: marks on the ground, pools of light, cards that face the
/// eye.
class FlatShapes {
public:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        std::uint32_t color;  // already multiplied by its alpha
    };

    /// Marks lie on `terrain` and its water, or with none at the height of their objects.
    explicit FlatShapes(const Terrain* terrain = nullptr) : terrain(terrain) {}

    void AddRing(const GroundRing& ring);
    void AddRect(const GroundRect& rect);
    /// Fades from `color` in the middle to nothing at the rim, and covers nothing.
    void AddPool(Vector3 center, float radius, Color color);
    /// `cover` is how far it hides what is behind it, rather than adding to it.
    void AddCard(Vector3 center, Vector3 half_right, Vector3 half_up, Color color, float cover = 1);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

private:
    /// Drapes `columns` by `rows` cells over the ground. `corner(u, v)`, both from 0 to 1, gives a place and
    /// a packed colour.
    template <class Corner>
    void AddSheet(int columns, int rows, Corner corner);
    void AddQuad(std::uint32_t first, std::uint32_t row_length);
    Vector3 OnSurface(Vector3 point) const;

    const Terrain* terrain;
};

}  // namespace Marrowvale
