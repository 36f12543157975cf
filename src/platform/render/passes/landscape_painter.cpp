/*
 * Draws ground, water and sky, building the buffers of each chunk on first need and keeping them
 * until the terrain changes. Prepare cuts the terrain into chunks and paints the ground picture,
 * and the ground and water calls work from what it left. Ground chunks choose a level of detail by
 * distance, and skirts close the seams where neighbours chose differently. The sky needs no
 * terrain, only the view.
 */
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
// The vertex shader's grain strength, 1.4 minus distance / 60, reaches zero at 84 m. The two must
// change together, or the grain would stop short at chunk edges.
constexpr float kGrainReach = 84;  // as in the shader
// Lies far below the ground, so that chunks count as dry and the shader's darkening near the water
// falls away.
constexpr float kNoWaterLevel = -1000;

float DistanceTo(const Bounds& bounds, const View& view) {
    return Distance(bounds.ClosestPoint(view.Eye()), view.Eye());
}

}  // namespace

LandscapePainter::Surface::Surface(const Mesh& mesh) : index_count(mesh.indices.size()) {
    using enum Gl::Attribute::Type;
    vertices.Upload(mesh.vertices);
    array.Attach(
        vertices, sizeof(MeshVertex),
        {{0, 3, Floats, offsetof(MeshVertex, position)}, {1, 3, Floats, offsetof(MeshVertex, normal)}});
    // OpenGL keeps the index buffer binding in the vertex array, and drawing binds only that
    // array, so the array is set up before the indices.
    indices.Upload(mesh.indices);
}

LandscapePainter::LandscapePainter(Stage& stage)
    : stage(stage),
      ground_program(Stage::MakeProgram(kGroundVertexSource, kGroundFragmentSource)),
      water_program(Stage::MakeProgram(kWaterVertexSource, kWaterFragmentSource)),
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
            // Wetness is judged by the lowest ground. The top is then raised to the water, since a
            // sunken chunk must still count as seen when only its surface is in view: ground from
            // -3 to -1 under water at 0 gets bounds from -3 to 0.
            chunk.wet = chunk.bounds.min.y < water_level;
            chunk.bounds.max.y = std::max(chunk.bounds.max.y, water_level);
        }
    }
}

void LandscapePainter::DrawGround() {
    if (!terrain) return;
    BindTexture(*ground_picture, TextureUnit::Picture);
    BindTexture(detail, TextureUnit::Detail);

    UseForGround(ground_program);
    // Plain chunks wait until the others are drawn, so the program changes at most once, and the
    // cheaper one is made only when a chunk first needs it.
    std::vector<Chunk*> plain;
    for (Chunk& chunk : chunks) {
        if (!stage.GetView().Sees(chunk.bounds)) continue;
        if (IsPlain(chunk)) {
            plain.push_back(&chunk);
        } else {
            DrawGround(chunk);
        }
    }
    if (plain.empty()) return;
    if (!plain_ground_program)
        plain_ground_program =
            Stage::MakeProgram(kGroundVertexSource, kGroundFragmentSource, "#define PLAIN\n");
    UseForGround(*plain_ground_program);
    for (Chunk* chunk : plain) DrawGround(*chunk);
}

void LandscapePainter::DrawSky() {
    // Below the horizon there is only haze, which the picture was cleared to.
    const View& view = stage.GetView();
    const Vector3 right = view.Right() * view.Spread().x;
    const Vector3 up = view.Up() * view.Spread().y;
    // The rise of the view ray at the higher side of the picture, halfway up. If even the top
    // corner there doesn't rise above level, no sky can show.
    const float side_rise = view.Forward().y + std::abs(right.y);
    if (side_rise + std::abs(up.y) <= 0) return;

    if (!sky_program) sky_program = Stage::MakeProgram(kSkyVertexSource, kSkyFragmentSource);
    sky_program->Use();
    sky_program->Set("forward", view.Forward());
    sky_program->Set("right", right);
    sky_program->Set("up", up);
    // Solves side_rise + h * up.y = 0 for the clip-space height h below which no ray rises. With a
    // side_rise of 0.1 and up.y of 0.5, the sky starts at -0.2. An upside-down view takes the
    // whole picture.
    sky_program->Set("horizon", up.y > 0 ? std::max(-side_rise / up.y, -1.0f) : -1.0f);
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
    // The water shader gives colour that isn't multiplied by its alpha, so the blend has to do it.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (Chunk& chunk : chunks) {
        if (!chunk.wet || !stage.GetView().Sees(chunk.bounds)) continue;
        if (!chunk.water) chunk.water.emplace(BuildWaterBed(terrain->Heights(), chunk.patch, *level));
        Draw(*chunk.water);
    }
}

std::size_t LandscapePainter::LevelOf(const Chunk& chunk) const {
    if (chunk.wet) return 0;  // a coarser bank would no longer meet its water
    const float distance = DistanceTo(chunk.bounds, stage.GetView());
    // Up to 110 m is level 0, up to 220 m level 1, and anything beyond stays at level 2. These
    // levels step 1, 2 and 4 cells, which all divide a chunk's 16.
    return std::min(static_cast<std::size_t>(distance / kDetailLevelDistance), kDetailLevels - 1);
}

const LandscapePainter::Chunk* LandscapePainter::Neighbour(const Chunk& chunk, PatchSide side) const {
    // Rounds up as the loops in Prepare do, so 100 cells make 7 chunks a side. The index below
    // relies on chunks being stored row by row.
    const int across = (terrain->Heights().Cells() + kChunkCells - 1) / kChunkCells;
    const int column = chunk.patch.column / kChunkCells + side.columns;
    const int row = chunk.patch.row / kChunkCells + side.rows;
    if (std::min(column, row) < 0 || std::max(column, row) >= across) return nullptr;
    return &chunks[static_cast<std::size_t>(row * across + column)];
}

bool LandscapePainter::IsPlain(const Chunk& chunk) const {
    return DistanceTo(chunk.bounds, stage.GetView()) > kGrainReach && !stage.ShadowView().Sees(chunk.bounds);
}

void LandscapePainter::UseForGround(const Gl::Program& program) const {
    const Bounds land = terrain->Heights().GetBounds();
    program.Use();
    program.Set("picture_origin", Vector2{land.min.x, land.min.z});
    // One scale serves both axes, which relies on the land being as deep as it is wide.
    program.Set("picture_scale", 1 / land.Size().x);
    program.Set("water_level", terrain->WaterLevel().value_or(kNoWaterLevel));
}

void LandscapePainter::DrawGround(Chunk& chunk) {
    const std::size_t index = LevelOf(chunk);
    const int step = 1 << index;
    Level& level = chunk.levels[index];
    if (!level.ground) level.ground.emplace(BuildGround(terrain->Heights(), chunk.patch, step));
    Draw(*level.ground);

    for (std::size_t i = 0; i < kPatchSides.size(); ++i) {
        const Chunk* neighbour = Neighbour(chunk, kPatchSides[i]);
        // Levels depend on distance and wetness alone, so two neighbours agree on whether they
        // differ, even when one is out of view. Each then hangs its own skirt on the shared side.
        if (!neighbour || LevelOf(*neighbour) == index) continue;
        std::optional<Surface>& skirt = level.skirts[i];
        if (!skirt) skirt.emplace(BuildSkirt(terrain->Heights(), chunk.patch, step, kPatchSides[i]));
        Draw(*skirt);
    }
}

void LandscapePainter::Draw(const Surface& surface) {
    surface.array.Bind();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(surface.index_count), GL_UNSIGNED_INT, nullptr);
    stage.CountDraw(surface.index_count / 3);
}

}  // namespace Marrowvale
