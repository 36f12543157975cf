/*
 * Draws small frames into an offscreen window and judges them by the colour of single pixels or by
 * comparing whole pictures. The fixture builds one scene whose camera looks straight down, and
 * ColorAt links a point of that world to its pixel. A call to ColorAt draws a frame, so LastFrame
 * afterwards describes that one.
 */
#include "platform/render/renderer.h"

#include "core/services/material_tool.h"
#include "platform/model/model.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/model_renderer.h"
#include "platform/window/window.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

constexpr Vector3 kRoof = {0, 1, 0};

// Red is in the lowest byte, so 0xFF0000FF gives (1, 0, 0); the top byte is left out.
Vector3 Channels(std::uint32_t pixel) {
    const auto part = [pixel](int shift) { return static_cast<float>(pixel >> shift & 0xFF) / 255; };
    return {part(0), part(8), part(16)};
}

/// Never closed: once the graphics driver is unloaded, the leak checker blames us for what it had kept.
const Window& SharedWindow() {
    static const Window* const window = Window::OpenOffscreen({160, 120}).release();
    return *window;
}

/// A house on a river plain, seen from straight above, with a low sun in the west.
class RendererTest : public SceneFixture {
protected:
    RendererTest() {
        // Matches the window's size, since ColorAt uses screen coordinates as positions in the
        // picture.
        Screen::ReportSize(160, 120);
        Spawn("extends: landscapes/bagdad");
        Spawn("{position: [0, 30, 0], rotation: [90, 0, 0], Camera: {}}");
        Spawn("{rotation: [20, 90, 0], Light: {}, Atmosphere: {}}");
        house = &Spawn("{model: house, children: {Outline: {active: false, Outline: {}}}}");
    }

    Vector3 ColorAt(Vector3 point) {
        const Bitmap picture = renderer.Capture();
        const Vector3 pixel = Camera::Main()->WorldToScreenPoint(point);
        // Screen y grows upwards while picture rows count from the top: with 120 rows, y = 0.4
        // falls in row 119 and y = 119.5 in row 0.
        return Channels(picture.At(FloorToInt(pixel.x), picture.height - 1 - FloorToInt(pixel.y)));
    }

    // Members are built in the order declared, so the window is open before the renderer is made.
    const Window& window = SharedWindow();
    Renderer renderer;
    SceneObject* house;
};

TEST_F(RendererTest, KeptShadowsFollowEveryChange) {
    // The sun shines towards the east, so the house's shadow falls on this point.
    const Vector3 east = {5, 0, 0};
    const float shaded = ColorAt(east).x;
    const auto is_shaded = [&] { return ColorAt(east).x < shaded + 0.05f; };
    // Read before is_shaded draws again. The second frame has fewer triangles because unchanged
    // shadows are not drawn anew.
    const int first_triangles = renderer.LastFrame().triangles;
    EXPECT_TRUE(is_shaded());
    EXPECT_LT(renderer.LastFrame().triangles, first_triangles) << "nothing was kept";

    house->SetPosition({0, 0, 9});
    EXPECT_FALSE(is_shaded()) << "moved away";
    house->SetPosition({});
    EXPECT_TRUE(is_shaded()) << "moving";
    // A house that has just moved and one at rest for a while are both checked, so a shadow must
    // survive the change from one to the other.
    RunFor(3, 0.1f);
    EXPECT_TRUE(is_shaded()) << "settled";
    house->GetComponent<ModelRenderer>()->cast_shadows = false;
    EXPECT_FALSE(is_shaded()) << "no longer casting";
    house->GetComponent<ModelRenderer>()->cast_shadows = true;
    EXPECT_TRUE(is_shaded());
    house->Destroy();
    Step();
    EXPECT_FALSE(is_shaded()) << "destroyed";
}

TEST_F(RendererTest, ShowsOutlinesGhostsRingsAndNight) {
    const Bitmap plain = renderer.Capture();
    house->FindChild("Outline")->SetActive(true);
    EXPECT_NE(renderer.Capture().pixels, plain.pixels);
    house->FindChild("Outline")->SetActive(false);
    // The picture must come back pixel for pixel, so an outline switched off leaves no trace.
    EXPECT_EQ(renderer.Capture().pixels, plain.pixels);

    Material& material = house->GetComponent<ModelRenderer>()->material;
    material.color = {1, 0, 0, 0.5f};
    // Before the change of mode the alpha of 0.5 has no effect: the roof is plain red, with next
    // to no green from the sand.
    EXPECT_LT(ColorAt(kRoof).y, 0.05f);
    MaterialTool::ChangeRenderMode(&material, BlendMode::Fade);
    EXPECT_GT(ColorAt(kRoof).y, 0.2f) << "the sand shows through";

    // The quotes are needed, since in YAML a # after a space starts a comment.
    Spawn(R"({scale: [8, 1, 8], GroundRing: {color: "#0000FF", line_width: 1.5}})");
    EXPECT_GT(ColorAt({-7.3f, 0, 0}).z, 0.95f);

    Atmosphere::Get()->ambient_intensity = Light::Sun()->intensity = 0.5f;
    // West of the house and 11 from the centre, this spot is clear of both the shadow and the
    // ring.
    const Vector3 sand = ColorAt({-10, 0, -5});
    EXPECT_GT(sand.z, sand.x) << "blue";
    EXPECT_GT(sand.y, 0.2f) << "yet not black";
}

TEST_F(RendererTest, APortraitFillsItsFrameAndLeavesTheSceneAlone) {
    const Bitmap before = renderer.Capture();
    const Bitmap portrait = renderer.DrawPortrait(Model::Get("date_palm"), {.width = 48, .height = 64});

    // Starts as a single point in the middle, so a portrait with nothing drawn has no extent and
    // fails the test of size.
    Bounds covered{{24, 32, 0}, {24, 32, 0}};
    for (int y = 0; y < portrait.height; ++y) {
        for (int x = 0; x < portrait.width; ++x) {
            if (portrait.At(x, y) >> 24) covered.Include({static_cast<float>(x), static_cast<float>(y), 0});
        }
    }
    EXPECT_GT(std::min(covered.min.x, covered.min.y), 0);
    // The tighter direction decides, so a tall model may leave room at the sides and a wide one
    // above and below.
    EXPECT_GT(std::max(covered.Size().x / 48, covered.Size().y / 64), 0.85f);
    // The scene is drawn again to show that the portrait left nothing of its own behind in the
    // renderer.
    EXPECT_EQ(renderer.Capture().pixels, before.pixels);
}

}  // namespace
}  // namespace Marrowvale

/// The software driver never frees one buffer of its multisampling.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT: the leak checker looks for this name
    return "leak:swrast_dri.so";
}
