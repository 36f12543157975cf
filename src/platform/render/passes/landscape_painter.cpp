#include "platform/render/passes/landscape_painter.h"

#include <GLES3/gl3.h>

#include "platform/render/passes/detail_picture.h"
#include "platform/render/passes/landscape_shaders.h"
#include "platform/terrain/terrain.h"

namespace Marrowvale {
namespace {

constexpr int kChunkCells = 16;
constexpr int kGroundPictureSide = 1024;
constexpr float kDetailLevelDistance = 110;
constexpr float kNoWaterLevel = -1000;

}  // namespace

LandscapePainter::Surface::Surface(const Mesh& mesh) : index_count(mesh.indices.size()) {
    using enum Gl::Attribute::Type;
    vertices.Upload(mesh.vertices);
    array.Attach(
        vertices, sizeof(MeshVertex),
        {{0, 3, Floats, offsetof(MeshVertex, position)}, {1, 3, Floats, offsetof(MeshVertex, normal)}});
    indices.Upload(mesh.indices);
}

LandscapePainter::LandscapePainter(Stage& stage)
    : stage(stage),
      ground_program(Stage::MakeProgram(kGroundVertexSource, kGroundFragmentSource)),
      water_program(Stage::MakeProgram(kWaterVertexSource, kWaterFragmentSource)),
      sky_program(Stage::MakeProgram(kSkyVertexSource, kSkyFragmentSource)),
      detail(PaintDetailPicture()) {
    detail.Repeat();
}

void LandscapePainter::Prepare(const Terrain* current) {
    if (current && current == terrain) return;
    terrain = current;
    chunks.clear();
    ground_picture.reset();
    if (!terrain) return;

    ground_picture.emplace(kGroundPictureSide, kGroundPictureSide, Gl::Texture::Format::Rgba,
                           terrain->PaintGround(kGroundPictureSide).data());
    const HeightField& heights = terrain->Heights();
    const float water_level = terrain->WaterLevel().value_or(kNoWaterLevel);
    for (int row = 0; row < heights.Cells(); row += kChunkCells) {
        for (int column = 0; column < heights.Cells(); column += kChunkCells) {
            Chunk& chunk = chunks.emplace_back();
            chunk.patch = {column, row, kChunkCells};
            chunk.bounds = BoundsOf(heights, chunk.patch);
            chunk.wet = chunk.bounds.min.y < water_level;
            chunk.bounds.max.y = std::max(chunk.bounds.max.y, water_level);
        }
    }
}

void LandscapePainter::DrawGround() {
    if (!terrain) return;
    ground_program.Use();
    const Bounds land = terrain->Heights().GetBounds();
    ground_program.Set("picture_origin", Vector2{land.min.x, land.min.z});
    ground_program.Set("picture_scale", 1 / land.Size().x);
    ground_program.Set("water_level", terrain->WaterLevel().value_or(kNoWaterLevel));
    BindTexture(*ground_picture, TextureUnit::Picture);
    BindTexture(detail, TextureUnit::Detail);

    const View& view = stage.GetView();
    for (Chunk& chunk : chunks) {
        if (!view.Sees(chunk.bounds)) continue;
        // A coarser bank would no longer meet its water.
        const float distance = chunk.wet ? 0 : Distance(chunk.bounds.ClosestPoint(view.Eye()), view.Eye());
        const auto level =
            std::min(static_cast<std::size_t>(distance / kDetailLevelDistance), kDetailLevels - 1);
        std::optional<Surface>& surface = chunk.ground[level];
        if (!surface) surface.emplace(BuildGround(terrain->Heights(), chunk.patch, 1 << level));
        Draw(*surface);
    }
}

void LandscapePainter::DrawSky() {
    // Below the horizon there is only haze, which the picture was cleared to.
    const View& view = stage.GetView();
    if (std::max(view.RayThrough({-1, 1}).direction.y, view.RayThrough({1, 1}).direction.y) <= 0) return;
    sky_program.Use();
    sky_program.Set("forward", view.Forward());
    sky_program.Set("right", view.Right() * view.Spread().x);
    sky_program.Set("up", view.Up() * view.Spread().y);
    BindTexture(detail, TextureUnit::Detail);
    no_vertices.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stage.CountDraw(1);
}

void LandscapePainter::DrawWater() {
    const std::optional<float> level = terrain ? terrain->WaterLevel() : std::nullopt;
    if (!level) return;
    water_program.Use();
    water_program.Set("water_level", *level);
    water_program.Set("water_color", terrain->WaterColor());
    BindTexture(detail, TextureUnit::Detail);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (Chunk& chunk : chunks) {
        if (!chunk.wet || !stage.GetView().Sees(chunk.bounds)) continue;
        if (!chunk.water) chunk.water.emplace(BuildWaterBed(terrain->Heights(), chunk.patch, *level));
        Draw(*chunk.water);
    }
}

void LandscapePainter::Draw(const Surface& surface) {
    surface.array.Bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(surface.index_count), GL_UNSIGNED_INT, nullptr);
    stage.CountDraw(surface.index_count / 3);
}

}  // namespace Marrowvale
