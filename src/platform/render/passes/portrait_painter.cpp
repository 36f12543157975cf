/*
 * Renders one model into a bitmap, with its own light and shadow map, at several times the wanted
 * size and then scaled down. It measures the posed mesh as the viewer sees it, fits a parallel
 * view around it, draws the shadow map and then the lit picture. It shares the stage and painter
 * with the scene and replaces their lighting, view and poses, so it must not run between
 * SceneModels::Gather and the draws that use what was gathered.
 */
#include "platform/render/passes/portrait_painter.h"

#include "platform/model/model.h"
#include "platform/render/passes/scene_models.h"

namespace Marrowvale {
namespace {

constexpr int kOversampling = 3;
constexpr int kShadowSide = 512;
constexpr float kMargin = 1.06f;
constexpr float kSunPitch = 42;
constexpr float kSunYawFromView = 55;  // over the viewer's left shoulder
constexpr float kNoHaze = 1e6f;

/// Around the posed mesh, in a space turned by `rotation`.
Bounds BoundsSeenFrom(Quaternion rotation, const Mesh& mesh, std::span<const Transform> bones) {
    // Starts inside out so that the first vertex sets both ends; without vertices it stays
    // infinite.
    Bounds bounds{Vector3::One() * kInfinity, Vector3::One() * -kInfinity};
    for (const MeshVertex& vertex : mesh.vertices) {
        const Vector3 posed =
            bones.empty() ? vertex.position : bones[vertex.bone].TransformPoint(vertex.position);
        bounds.Include(rotation.Inverse() * posed);
    }
    return bounds;
}

}  // namespace

Bitmap PortraitPainter::Draw(const Model& model, const Portrait& portrait) {
    const Mesh& mesh = model.GetMesh(portrait.coarse ? MeshDetail::Coarse : MeshDetail::Fine);
    if (mesh.indices.empty() || portrait.width <= 0 || portrait.height <= 0) return {};

    const float yaw = 180 + model.FrontYaw() + portrait.yaw;
    const Quaternion rotation = Quaternion::Euler({portrait.pitch, yaw, 0});
    const Bounds seen = BoundsSeenFrom(rotation, mesh, portrait.bones);
    const Vector3 center = rotation * seen.Center();
    const float radius = seen.Extents().Length() * kMargin;
    const Vector2 size{static_cast<float>(portrait.width), static_cast<float>(portrait.height)};
    // The tighter side decides: half extents of 1 by 2 in a 128 by 64 picture give 2 / 64 per
    // pixel, so 4 by 2 before the margin.
    Vector2 extents = size * (std::max(seen.Extents().x / size.x, seen.Extents().y / size.y) * kMargin);
    Vector3 focus = center;
    if (portrait.top_share < 1) {
        // Keeps the top part: with a half height of 1 and a share of 0.5, the view is 0.5 to
        // either side of a point 0.5 below the top. Width then follows from height alone.
        const float half_height = seen.Extents().y * portrait.top_share;
        extents = size * (half_height / size.y * kMargin);
        focus = rotation * Vector3{0, seen.max.y - half_height, seen.Center().z};
    }

    Lighting lighting = Lighting::Of(nullptr, nullptr);
    lighting.sun_rotation = Quaternion::Euler({kSunPitch, yaw + kSunYawFromView, 0});
    lighting.haze_start = kNoHaze;
    // Must differ from the start, because Stage::SetView divides by the distance between them.
    lighting.haze_end = kNoHaze * 2;
    lighting.wind = 0;
    stage.SetLighting(lighting);
    Stage::ResetState();

    painter.BeginFrame();
    MeshInstance instance{.place = RowsOf({}), .dye = portrait.dye.Packed()};
    if (!portrait.bones.empty()) instance.first_bone = painter.AddPose({}, portrait.bones);

    // The pass has to end before the lit drawing, since its destructor switches the depth offset
    // off.
    const Gl::Target shadows(kShadowSide, kShadowSide, Gl::Target::Kind::Depth);
    {
        const ShadowPass pass(
            stage, View::Parallel(center, lighting.sun_rotation, Vector3{1.1f, 1.1f, 4} * radius), shadows);
        Stage::Clear({});
        painter.Queue(mesh, instance);
        painter.Flush(ModelPainter::Style::Shadow);
    }

    const Gl::Target target(portrait.width * kOversampling, portrait.height * kOversampling,
                            Gl::Target::Kind::ColorAndDepth);
    target.Bind();
    Stage::Clear({0, 0, 0, 0});
    stage.SetView(View::Parallel(focus, rotation, {extents.x, extents.y, radius}), size);
    BindTexture(shadows.GetTexture(), TextureUnit::Shadow);
    // The same instance again: its pose is still held, as BeginFrame has not been called since.
    painter.Queue(mesh, instance);
    painter.Flush(ModelPainter::Style::Lit);
    return target.Read().Reduced(kOversampling);
}

}  // namespace Marrowvale
