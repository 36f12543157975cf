#pragma once

#include <array>
#include <optional>

#include "platform/base/ref.h"
#include "platform/render/passes/stage.h"
#include "platform/render/passes/terrain_mesh.h"

namespace Marrowvale {

class Terrain;

/// Draws ground, water and sky. The ground comes in chunks, each built when it is first seen.
class LandscapePainter {
public:
    explicit LandscapePainter(Stage& stage);

    /// Call it first in a frame, with the scene's terrain or null.
    void Prepare(const Terrain* current);
    void DrawGround();
    void DrawSky();
    void DrawWater();

private:
    static constexpr std::size_t kDetailLevels = 3;

    struct Surface {
        explicit Surface(const Mesh& mesh);

        Gl::VertexArray array;
        Gl::Buffer vertices;
        Gl::Buffer indices{Gl::Buffer::Kind::Indices};
        std::size_t index_count;
    };
    /// A chunk's ground at one level of detail.
    struct Level {
        std::optional<Surface> ground;
        std::array<std::optional<Surface>, kPatchSides.size()> skirts;
    };
    struct Chunk {
        TerrainPatch patch;
        Bounds bounds;
        bool wet = false;
        std::array<Level, kDetailLevels> levels;
        std::optional<Surface> water;
    };

    std::size_t LevelOf(const Chunk& chunk) const;
    const Chunk* Neighbour(const Chunk& chunk, PatchSide side) const;
    /// Whether it lies beyond the reach of both the grain and the shadows.
    bool IsPlain(const Chunk& chunk) const;
    void UseForGround(const Gl::Program& program) const;
    void DrawGround(Chunk& chunk);
    void Draw(const Surface& surface);

    Stage& stage;
    Gl::Program ground_program;
    std::optional<Gl::Program> plain_ground_program;
    Gl::Program water_program;
    std::optional<Gl::Program> sky_program;
    Gl::VertexArray no_vertices;
    Gl::Texture detail;

    Ref<const Terrain> terrain;
    std::optional<Gl::Texture> ground_picture;
    std::vector<Chunk> chunks;  // row by row
};

}  // namespace Marrowvale
