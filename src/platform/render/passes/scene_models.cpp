/*
 * Sorts the models near the camera into lists, then draws those lists through the shared painter.
 * Gather fills the lists and adds the poses, so it comes before the other calls of a frame.
 * Shadows of still models live in a map of their own that is redrawn when the area or the casters
 * change; moving ones are painted over a copy of it. The lists point at entries of ModelSet, which
 * must stay in place until the last draw.
 */
#include "platform/render/passes/scene_models.h"

#include <GLES3/gl3.h>

#include "platform/anim/animator.h"
#include "platform/anim/bone_attachment.h"
#include "platform/model/model.h"
#include "platform/render/model_renderer.h"
#include "platform/scene/time.h"

namespace Marrowvale {
namespace {

constexpr int kShadowSide = 1792;
constexpr float kWidestFineShadows = 50;  // the radius of the shadow area
constexpr float kAttachmentReach = 6;

// Sizes on the screen, as shares of its height.
constexpr float kSmallestShown = 0.004f;
constexpr float kSmallestCaster = 0.012f;
constexpr float kSmallestFine = 0.075f;
/// A crowd hides the detail of its members: only this many of the nearest figures get the fine mesh.
constexpr int kMostFineFigures = 48;

bool IsDrawn(const Material& material) {
    return !material.alpha_test || material.color.a >= 0.5f;
}

bool CastsShadow(const ModelRenderer& renderer) {
    return renderer.cast_shadows && !renderer.material.IsBlended() && IsDrawn(renderer.material);
}

const Mesh& MeshOf(const ModelSet::Entry& entry, MeshDetail detail) {
    return entry.renderer->GetModel()->GetMesh(detail);
}

GLenum ToGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::One: break;
    }
    return GL_ONE;
}

}  // namespace

// SetShadows comes first because SetView uploads the shadow projection along with the view. The
// polygon offset pushes stored depths away from the sun, so that lit surfaces do not shade
// themselves.
ShadowPass::ShadowPass(Stage& stage, const View& sun_view, const Gl::Target& map) {
    stage.SetShadows(sun_view, map.Width());
    stage.SetView(sun_view, Vector2{1, 1} * static_cast<float>(map.Width()));
    map.Bind();
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 6);
}

ShadowPass::~ShadowPass() {
    glDisable(GL_POLYGON_OFFSET_FILL);
}

SceneModels::SceneModels(Stage& stage, ModelPainter& painter)
    : stage(stage),
      painter(painter),
      area(kShadowSide),
      still_shadows(kShadowSide, kShadowSide, Gl::Target::Kind::Depth),
      all_shadows(kShadowSide, kShadowSide, Gl::Target::Kind::Depth) {}

void SceneModels::Gather(const View& camera) {
    BoneAttachment::PlaceAll([&](Vector3 carrier) { return camera.Sees(carrier, kAttachmentReach); });
    // Has to precede InstanceOf, whose poses would otherwise be forgotten.
    painter.BeginFrame();
    for (auto* list : {&solid, &outlined, &blended, &moving_casters}) list->clear();

    const double now = Time::Now();
    for (const ModelSet::Entry& entry : ModelSet::Refreshed()) {
        // What stands just outside the picture may still throw its shadow into it.
        if (entry.radius <= 0 || !camera.Sees(entry.center, entry.radius * 3)) continue;
        const ModelRenderer& renderer = *entry.renderer;
        const float distance = Distance(entry.center, camera.Eye());
        // Radius 1 at distance 50 with a spread of 0.5 gives 0.04: large enough to be shown and to
        // cast, too small for the fine mesh. At distance 0 the result is infinite and passes all
        // three limits.
        const float size = entry.radius / (distance * camera.Spread().y);
        const bool seen =
            size >= kSmallestShown && camera.Sees(entry.center, entry.radius) && IsDrawn(renderer.material);
        // Still models are left to DrawShadows, which collects them by the sun's view instead of
        // the camera's.
        const bool casts = size >= kSmallestCaster && !entry.IsStill(now) && CastsShadow(renderer);
        if (!seen && !casts) continue;

        Shown shown{&entry, &MeshOf(entry, MeshDetail::Coarse), InstanceOf(entry), distance};
        // Copied while the mesh is still the coarse one; the finer choice below affects the
        // picture alone. Both copies share one pose.
        if (casts) moving_casters.push_back(shown);
        if (!seen) continue;
        if (size >= kSmallestFine) shown.mesh = &MeshOf(entry, MeshDetail::Fine);
        (renderer.material.IsBlended() ? blended : renderer.outlined ? outlined : solid).push_back(shown);
    }

    // Nearest first, so that the count below spends the fine meshes on the closest figures. The
    // 49th animated model and those behind it fall back to the coarse mesh.
    std::stable_sort(solid.begin(), solid.end(),
                     [](const Shown& a, const Shown& b) { return a.distance < b.distance; });
    int figures = 0;
    for (Shown& shown : solid) {
        if (shown.entry->animator && ++figures > kMostFineFigures)
            shown.mesh = &MeshOf(*shown.entry, MeshDetail::Coarse);
    }
}

void SceneModels::DrawShadows(const View& camera, float ground_height) {
    const bool area_changed = area.Follow(camera, ground_height, stage.GetLighting().sun_rotation);
    const double now = Time::Now();
    std::vector<const ModelSet::Entry*> still_casters;
    std::uint64_t signature = 0;
    for (const ModelSet::Entry& entry : ModelSet::Refreshed()) {
        // With an area radius of 100, casters with a radius under 0.6 are skipped.
        if (entry.radius < area.Radius() * kSmallestCaster / 2 ||
            !area.SunView().Sees(entry.center, entry.radius))
            continue;
        if (!entry.IsStill(now) || !CastsShadow(*entry.renderer)) continue;
        still_casters.push_back(&entry);
        // Folds in the versions in list order, so that a caster that comes, goes or changes gives
        // another signature. Overflow just wraps.
        signature = signature * 0x9E3779B97F4A7C15 + entry.version;
    }

    // Set up even when the kept map is not redrawn, because the shaders need its projection. The
    // camera's view and target must be set again afterwards.
    const ShadowPass pass(stage, area.SunView(), still_shadows);
    if (std::exchange(still_signature, signature) != signature || area_changed) {
        const MeshDetail detail = area.Radius() <= kWidestFineShadows ? MeshDetail::Fine : MeshDetail::Coarse;
        // GL clears depth only while depth writes are on, and DrawBlended leaves them off, so
        // Stage::ResetState has to come in between.
        glClear(GL_DEPTH_BUFFER_BIT);
        for (const ModelSet::Entry* entry : still_casters)
            painter.Queue(MeshOf(*entry, detail), InstanceOf(*entry));
        painter.Flush(ModelPainter::Style::Shadow);
    }
    if (!moving_casters.empty()) {
        // Bind makes this map the target of the copy; the next line changes the source alone.
        // Depth can be copied only with GL_NEAREST and between equal formats.
        all_shadows.Bind();
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still_shadows.Name());
        glBlitFramebuffer(0, 0, kShadowSide, kShadowSide, 0, 0, kShadowSide, kShadowSide, GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
        Paint(moving_casters, ModelPainter::Style::Shadow);
    }
    BindTexture((moving_casters.empty() ? still_shadows : all_shadows).GetTexture(), TextureUnit::Shadow);
}

void SceneModels::DrawSolid() {
    Paint(solid, ModelPainter::Style::Lit);
}

void SceneModels::DrawOutlined() {
    // The swollen shape writes no depth, so the model drawn next covers all but its rim.
    glDepthMask(GL_FALSE);
    Paint(outlined, ModelPainter::Style::Outline);
    glDepthMask(GL_TRUE);
    Paint(outlined, ModelPainter::Style::Lit);
}

// Sets the blend factors but not GL_BLEND, which must already be on. Ends with depth writes off.
void SceneModels::DrawBlended() {
    const auto order = [](const Shown& shown) {
        // Within a render queue the farthest goes first: distances 10 and 30 become -10 and -30,
        // and -30 sorts lower.
        return std::pair(shown.entry->renderer->material.render_queue, -shown.distance);
    };
    std::stable_sort(blended.begin(), blended.end(),
                     [&](const Shown& a, const Shown& b) { return order(a) < order(b); });
    glDepthMask(GL_TRUE);
    for (const Shown& shown : blended) {
        // Its depth goes first, so that only the nearest surface shows and not the parts within.
        const Material& material = shown.entry->renderer->material;
        glBlendFunc(GL_ZERO, GL_ONE);
        // One model per flush, because the painter groups by mesh and would break the order. These
        // factors keep the colour already there; the second drawing passes at equal depth thanks
        // to GL_LEQUAL.
        Paint({shown}, ModelPainter::Style::Lit);
        // The lit shader does not multiply its colour by alpha, so blending does it for
        // premultiplied materials.
        glBlendFunc(material.alpha_premultiply ? GL_SRC_ALPHA : ToGl(material.source_blend),
                    ToGl(material.destination_blend));
        Paint({shown}, ModelPainter::Style::Lit);
    }
    glDepthMask(GL_FALSE);
}

std::vector<Vector3> SceneModels::Lamps() {
    std::vector<Vector3> lamps;
    for (const auto* list : {&solid, &outlined}) {
        for (const Shown& shown : *list) {
            // Taken from the fine mesh whatever detail is shown, so that lights do not jump when
            // the detail changes.
            for (const Vector3 lamp : painter.LampsOf(MeshOf(*shown.entry, MeshDetail::Fine)))
                lamps.push_back(shown.entry->renderer->Object().World().TransformPoint(lamp));
        }
    }
    return lamps;
}

MeshInstance SceneModels::InstanceOf(const ModelSet::Entry& entry) {
    const ModelRenderer& renderer = *entry.renderer;
    const Model& model = *renderer.GetModel();
    const std::span<const Transform> pose =
        entry.animator ? entry.animator->Pose(model) : std::span<const Transform>{};
    const Transform& place = renderer.Object().World();
    // A first bone of -1 sends the instance to the painter's rigid list, where its own place is
    // used.
    return {RowsOf(place), renderer.material.color.Packed(), renderer.dye.Packed(),
            pose.empty() ? -1 : painter.AddPose(place, pose)};
}

void SceneModels::Paint(const std::vector<Shown>& models, ModelPainter::Style style) {
    for (const Shown& shown : models) painter.Queue(*shown.mesh, shown.instance);
    painter.Flush(style);
}

}  // namespace Marrowvale
