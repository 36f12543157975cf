/*
 * Draws a frame in a fixed order: the scene into a target of its own, that target resolved into
 * `frame`, then the interface on top. The public methods differ in what they do with the finished
 * frame: copy it to the window, wait for it or read it back. The resources for the scene are made
 * at the first frame that has a main camera and then kept, while the targets follow the size of
 * the screen.
 */
#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/passes/effects_painter.h"
#include "platform/render/passes/landscape_painter.h"
#include "platform/render/passes/portrait_painter.h"
#include "platform/render/passes/scene_models.h"
#include "platform/render/passes/smooth_target.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/ui_painter.h"

namespace Marrowvale {
namespace {

// Set by the constructor and cleared by any destructor, so only one renderer should live at a
// time.
Renderer* current = nullptr;

View ViewOf(const Camera& camera, Vector2 size, const Lighting& lighting) {
    // Nothing is drawn beyond the end of the haze. The lower limit keeps `far` apart from a
    // positive `near`, since the projection divides by their difference: near 0.5 with a haze end
    // of 0 gives 1.
    const float far = std::max(std::min(camera.far_clip, lighting.haze_end), camera.near_clip * 2);
    return View::Perspective(camera.Position(), camera.Object().Rotation(), camera.field_of_view,
                             size.x / size.y, camera.near_clip, far);
}

}  // namespace

class Renderer::Passes {
public:
    /// The finished frame, interface and all.
    const Gl::Target& DrawFrame();

    // Declared first because the painters below, and later `world`, hold on to it; members are
    // destroyed in reverse order.
    Stage stage;
    ModelPainter model_painter{stage};
    PortraitPainter portraits{stage, model_painter};

private:
    /// What only a scene with a camera needs; a menu starts sooner without it.
    struct World {
        World(Stage& stage, ModelPainter& painter)
            : models(stage, painter), landscape(stage), effects(stage) {}

        SceneModels models;
        LandscapePainter landscape;
        EffectsPainter effects;
        std::optional<SmoothTarget> target;
    };

    void DrawWorld(const Camera& camera);
    void DrawSeeThrough();

    std::optional<World> world;
    std::optional<Gl::Target> frame;
    UiPainter interface;
};

const Gl::Target& Renderer::Passes::DrawFrame() {
    // A screen without area still gets one pixel, which keeps the aspect in `ViewOf` finite.
    const int width = std::max(Screen::Width(), 1);
    const int height = std::max(Screen::Height(), 1);
    if (!frame || frame->Width() != width || frame->Height() != height) {
        frame.emplace(width, height);
        // The scene's target must match the frame's size. It is only dropped here, and `DrawWorld`
        // makes it anew when a camera next needs it.
        if (world) world->target.reset();
    }

    stage.statistics = {};
    Stage::ResetState();
    if (const Camera* camera = Camera::Main()) {
        DrawWorld(*camera);
    } else {
        frame->Bind();
        Stage::Clear(Color::Black());
    }
    interface.Paint(width, height);
    return *frame;
}

// Expects `frame` to exist, and leaves the resolved scene in it for the interface to be painted
// over.
void Renderer::Passes::DrawWorld(const Camera& camera) {
    if (!world) world.emplace(stage, model_painter);
    if (!world->target) world->target.emplace(frame->Width(), frame->Height());
    const Vector2 size{static_cast<float>(frame->Width()), static_cast<float>(frame->Height())};
    const Terrain* terrain = Terrain::Get();
    world->effects.PrepareBillboards();
    world->landscape.Prepare(terrain);

    // The preparations may leave GL state behind, so the passes below start from known rules.
    Stage::ResetState();
    // Lighting comes before the view because `ViewOf` takes the far distance from its haze.
    stage.SetLighting(Lighting::Of(Light::Sun(), Atmosphere::Get()));
    const View view = ViewOf(camera, size, stage.GetLighting());
    world->models.Gather(view);
    // Without terrain the ground is taken to lie at height 0.
    world->models.DrawShadows(view, terrain ? terrain->HeightAt(view.Eye()) : 0);

    world->target->Bind();
    // Comes after the lighting and the shadow pass, since `Stage` applies lighting and shadows
    // only with the next `SetView`.
    stage.SetView(view, size);
    Stage::Clear(stage.GetLighting().haze);
    world->landscape.DrawGround();
    world->landscape.DrawSky();
    glFlush();  // a software driver fills those pixels while this thread works through the models' vertices
    world->models.DrawSolid();
    world->models.DrawOutlined();
    DrawSeeThrough();
    world->target->Resolve(*frame);
}

// Runs after everything solid. With depth writes off, see-through layers do not hide one another
// through the depth buffer, so the order of these calls decides which lies on top.
void Renderer::Passes::DrawSeeThrough() {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    world->landscape.DrawWater();
    if (stage.GetLighting().darkness > 0) world->effects.DrawLamplight(world->models.Lamps());
    world->effects.DrawGroundMarks();
    world->models.DrawBlended();
    world->effects.DrawParticles();
    world->effects.DrawBillboards();
    // A depth mask left off would also keep `glClear` from clearing depth.
    Stage::ResetState();
}

Renderer* Renderer::Current() {
    return current;
}

Renderer::Renderer() : passes(std::make_unique<Passes>()) {
    current = this;
}

Renderer::~Renderer() {
    current = nullptr;
}

void Renderer::DrawToWindow() {
    const Gl::Target& frame = passes->DrawFrame();
    // A blit is clipped by the scissor rectangle, which painting may have left on.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frame.Width(), frame.Height(), 0, 0, frame.Width(), frame.Height(),
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::DrawOffScreen() {
    passes->DrawFrame();
    glFinish();
}

// Draws a new frame rather than reading the last one, so `LastFrame` then tells of this one.
Bitmap Renderer::Capture() {
    Bitmap picture = passes->DrawFrame().Read();
    // Blending leaves its own marks in the alpha channel.
    for (std::uint32_t& pixel : picture.pixels) pixel |= Color::Black().Packed();
    return picture;
}

Bitmap Renderer::DrawPortrait(Model& model, const Portrait& portrait) {
    GLint target = 0;
    GLint viewport[4] = {};
    // This query gives the draw framebuffer; the bind below makes it the read framebuffer as well.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_VIEWPORT, viewport);
    Bitmap picture = passes->portraits.Draw(model, portrait);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    return picture;
}

Renderer::Statistics Renderer::LastFrame() const {
    return passes->stage.statistics;
}

}  // namespace Marrowvale
