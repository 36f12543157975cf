#pragma once

#include <map>

#include "platform/render/passes/flat_shapes.h"
#include "platform/render/passes/stage.h"

namespace Marrowvale {

class Sprite;

/// Draws what is unlit and see-through: lamplight, ground marks, particles and billboards.
class EffectsPainter {
public:
    explicit EffectsPainter(Stage& stage);

    /// Call it ahead of the frame's drawing, since a sprite that shows a model takes the stage for itself.
    void PrepareBillboards();
    /// Brightens the ground below `lamps` and below the scene's point lights.
    void DrawLamplight(const std::vector<Vector3>& lamps);
    void DrawGroundMarks();
    void DrawParticles();
    void DrawBillboards();

private:
    /// `lead` is how many metres toward the eye the shapes are brought, to clear what they touch.
    void Draw(const FlatShapes& shapes, const Gl::Texture& picture, float lead);

    Stage& stage;
    Gl::Program program;
    Gl::VertexArray array;
    Gl::Buffer vertices;
    Gl::Buffer indices{Gl::Buffer::Kind::Indices};
    Gl::Texture white;
    Gl::Texture puff;
    std::map<const Sprite*, Gl::Texture> sprites;
};

}  // namespace Marrowvale
