/*
 * Draws the see-through figures of a view: pools of lamplight, ground marks, particles and
 * billboards. Each drawing method collects triangles in a `FlatShapes`, sets the blending and
 * calls `Draw`, which uploads them into shared buffers and draws them with one program.
 * `PrepareBillboards` must run before `DrawBillboards`, which looks up the pictures stored there.
 */
#include "platform/render/passes/effects_painter.h"

#include <GLES3/gl3.h>

#include "platform/render/billboard.h"
#include "platform/render/ground_marks.h"
#include "platform/render/light.h"
#include "platform/render/particle_emitter.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/sprite.h"

namespace Marrowvale {
namespace {

constexpr Color kLamplight = {1, 0.58f, 0, 0.55f};
constexpr float kPointLightStrength = 0.7f;
constexpr float kLampRange = 4.2f;
constexpr float kGlowingCover = 0.8f;  // pure addition would vanish against sunlit sand
constexpr float kGroundLead = 0.2f;
constexpr float kParticleLead = 0.4f;
constexpr float kMarkHeightAllowance = 4;
constexpr int kPuffSide = 64;
constexpr int kSpriteSide = 128;

// Moving a point towards the eye keeps its place on the screen and only brings it nearer, so that
// a surface close in front of it does not hide it. Haze scales all four channels of the tint,
// which fades a figure out instead of colouring it.
constexpr std::string_view kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform float lead;
out vec2 at;
out vec4 tint;

void main() {
    at = uv;
    tint = color * (1.0 - HazeAt(position));
    gl_Position = Project(position + normalize(eye - position) * lead);
}
)";

// None of the blend functions set below scales the source by its alpha, so the texel's alpha is
// multiplied in here.
constexpr std::string_view kFragmentSource = R"(
uniform sampler2D picture;
in vec2 at;
in vec4 tint;

void main() {
    vec4 texel = texture(picture, at);
    result = tint * vec4(texel.rgb * texel.a, texel.a);
}
)";

/// A soft disc, lighter on top, so that a cloud of them has some body.
Bitmap PaintPuff() {
    Bitmap picture(kPuffSide, kPuffSide);
    for (int y = 0; y < kPuffSide; ++y) {
        for (int x = 0; x < kPuffSide; ++x) {
            const Vector2 at =
                Vector2{static_cast<float>(x), static_cast<float>(y)} * (2.0f / (kPuffSide - 1)) -
                Vector2{1, 1};
            const Color shade = Color::White().Shaded(0.96f - 0.1f * at.y);
            // The disc is solid within 0.35 of the middle and clear from 1 outwards, so the square
            // outline of its card does not show.
            picture.At(x, y) = shade.WithAlpha(SmoothStep(1, 0.35f, at.Length())).Packed();
        }
    }
    return picture;
}

bool IsInView(const View& view, const GroundMark& mark, float unscaled_reach) {
    if (!mark.IsActiveAndEnabled()) return false;
    // The length over both axes is never less than either one: a ring of radius 3 at scale 1 gets
    // 3 * 1.41 = 4.2, plus the allowance of 4. The sign of a negative scale drops out.
    const float reach = unscaled_reach * mark.Object().World().scale.Flat().Length();
    return view.Sees(mark.Position(), reach + kMarkHeightAllowance);
}

/// The enabled members of a class that `view` sees, the farthest first.
template <class T, class Reach>
std::vector<T*> BackToFront(const View& view, Reach reach) {
    std::vector<T*> seen;
    for (T* member : T::GetAll()) {
        if (member->IsActiveAndEnabled() && view.Sees(member->Position(), reach(*member)))
            seen.push_back(member);
    }
    // Blending needs what lies behind to be drawn first. Squared distances sort like plain ones,
    // and equal ones keep their order.
    std::stable_sort(seen.begin(), seen.end(), [&](const T* a, const T* b) {
        return DistanceSquared(a->Position(), view.Eye()) > DistanceSquared(b->Position(), view.Eye());
    });
    return seen;
}

Vector2 WorldSize(const Billboard& billboard) {
    const Vector3 scale = billboard.Object().World().scale;
    return Scale(billboard.size, {scale.x, scale.y});
}

}  // namespace

EffectsPainter::EffectsPainter(Stage& stage)
    : stage(stage),
      program(Stage::MakeProgram(kVertexSource, kFragmentSource)),
      white(Bitmap(1, 1, Color::White().Packed())),
      puff(PaintPuff()) {
    using enum Gl::Attribute::Type;
    using Vertex = FlatShapes::Vertex;
    // The array remembers the buffer and its layout, so this is done once although `Draw` keeps
    // replacing the contents.
    array.Attach(vertices, sizeof(Vertex),
                 {{0, 3, Floats, offsetof(Vertex, position)},
                  {1, 2, Floats, offsetof(Vertex, uv)},
                  {2, 4, UnitBytes, offsetof(Vertex, color)}});
}

void EffectsPainter::PrepareBillboards() {
    for (const Billboard* billboard : Billboard::GetAll()) {
        const Sprite* sprite = billboard->sprite;
        // Billboards that share a sprite share one picture, which is made once and kept.
        if (sprite && billboard->IsActiveAndEnabled() && !sprites.contains(sprite))
            sprites.emplace(sprite, sprite->Rasterize(kSpriteSide, kSpriteSide)).first->second.BuildMipmaps();
    }
}

void EffectsPainter::DrawLamplight(const std::vector<Vector3>& lamps) {
    const float darkness = stage.GetLighting().darkness;
    FlatShapes pools(Terrain::Get());
    for (const Vector3 lamp : lamps)
        pools.AddPool(lamp, kLampRange, kLamplight.WithAlpha(kLamplight.a * darkness));
    for (const Light* light :
         BackToFront<Light>(stage.GetView(), [](const Light& any) { return any.range; })) {
        // Directional lights make no pool. At half darkness an intensity of 1 gives an alpha of 1
        // * 0.5 * 0.7 = 0.35.
        if (light->type == LightType::Point)
            pools.AddPool(light->Position(), light->range,
                          light->color.WithAlpha(Clamp01(light->intensity * darkness * kPointLightStrength)));
    }
    // Screened on, so that lamps which stand together never burn out to white.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE);
    // Over black, a pool of 0.5 gives 0.5, and a second adds 0.5 * (1 - 0.5) to make 0.75.
    Draw(pools, white, 0);
}

void EffectsPainter::DrawGroundMarks() {
    FlatShapes marks(Terrain::Get());
    for (const GroundRing* ring : GroundRing::GetAll()) {
        if (IsInView(stage.GetView(), *ring, ring->radius)) marks.AddRing(*ring);
    }
    for (const GroundRect* rect : GroundRect::GetAll()) {
        // Half the diagonal reaches the corners: 2.5 for a size of 3 by 4.
        if (IsInView(stage.GetView(), *rect, rect->size.Length() / 2)) marks.AddRect(*rect);
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Draw(marks, white, kGroundLead);
}

void EffectsPainter::DrawParticles() {
    const View& view = stage.GetView();
    const Color light = stage.GetLighting().Diffuse();
    FlatShapes cards;
    for (ParticleEmitter* emitter :
         BackToFront<ParticleEmitter>(view, std::mem_fn(&ParticleEmitter::Reach))) {
        // Emitters out of view never get here, so their particles wait until they are seen again.
        for (const ParticleEmitter::Puff& one : emitter->Simulate()) {
            // A glowing particle keeps its own colour, while the others are multiplied by the
            // scene's light.
            cards.AddCard(one.position, view.Right() * (one.size / 2), view.Up() * (one.size / 2),
                          emitter->glowing ? one.color : one.color * light,
                          emitter->glowing ? kGlowingCover : 1);
        }
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Draw(cards, puff, kParticleLead);
}

void EffectsPainter::DrawBillboards() {
    const View& view = stage.GetView();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (Billboard* billboard :
         BackToFront<Billboard>(view, [](const Billboard& any) { return WorldSize(any).Length(); })) {
        if (!billboard->sprite) continue;
        const Vector2 half = WorldSize(*billboard) / 2;
        // Each billboard is drawn by itself, since its picture and depth test may differ from the
        // next one's.
        FlatShapes card;
        card.AddCard(billboard->Position(), view.Right() * half.x, view.Up() * half.y, billboard->color);
        glDepthFunc(billboard->on_top ? GL_ALWAYS : GL_LEQUAL);
        Draw(card, sprites.at(billboard->sprite), 0);
    }
    // The last billboard may have been an `on_top` one, which leaves the test at GL_ALWAYS.
    glDepthFunc(GL_LEQUAL);
}

void EffectsPainter::Draw(const FlatShapes& shapes, const Gl::Texture& picture, float lead) {
    if (shapes.indices.empty()) return;
    program.Use();
    program.Set("lead", lead);
    BindTexture(picture, TextureUnit::Picture);
    // The binding of the index buffer is part of the array's state, so the array must be bound
    // before the indices are uploaded.
    array.Bind();
    vertices.Upload(shapes.vertices);
    indices.Upload(shapes.indices);
    // A mirrored figure may turn its back to the eye, so culling is off for this draw and on again
    // for what follows.
    glDisable(GL_CULL_FACE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(shapes.indices.size()), GL_UNSIGNED_INT, nullptr);
    glEnable(GL_CULL_FACE);
    stage.CountDraw(shapes.indices.size() / 3);
}

}  // namespace Marrowvale
