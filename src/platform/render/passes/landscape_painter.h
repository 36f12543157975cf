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
    struct Chunk {
        TerrainPatch patch;
        Bounds bounds;
        bool wet = false;
        std::array<std::optional<Surface>, kDetailLevels> ground;
        std::optional<Surface> water;
    };

    void Draw(const Surface& surface);

    Stage& stage;
    Gl::Program ground_program;
    Gl::Program water_program;
    Gl::Program sky_program;
    Gl::VertexArray no_vertices;
    Gl::Texture detail;

    Ref<const Terrain> terrain;
    std::optional<Gl::Texture> ground_picture;
    std::vector<Chunk> chunks;
};

}  // namespace Marrowvale
