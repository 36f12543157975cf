/*
 * Sets up an off-screen view of the land and measures how long its frames take to step and draw.
 * The constructor places the land, camera and light, Place adds copies of whatever template it is
 * given, and Run then plays the frames and reports the counts of the last one.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/registration.h"
#include "platform/engine.h"
#include "platform/math/random.h"
#include "platform/render/renderer.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"

namespace Marrowvale {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr Resolution kSize{1280, 720};

/// Land, sun and the strategy camera's opening view, with what the benchmark sets down there.
class Backdrop {
public:
    Backdrop() {
        RegisterClasses();
        Engine::Reset();
        Screen::ReportSize(kSize.width, kSize.height);
        // A radius of 0 leaves no scatter, but the land still gets the shift of 7 and the random
        // turn.
        Place(1, "extends: landscapes/bagdad", 0);
        Scene::Instantiate(Define("Camera: {}"), {0, 19, -11}, Quaternion::Euler({50, 0, 0}));
        Scene::Instantiate(Define("Light: {}"), {}, Quaternion::Euler({48, 50, 0}));
    }
    ~Backdrop() { Engine::Reset(); }

    /// Scatters copies within `radius` of the middle of the view.
    void Place(int count, const std::string& yaml, float radius) {
        Template& source = Define(yaml);
        for (int i = 0; i < count; ++i) {
            const Vector2 at = random.InsideCircle(radius);
            // The camera looks down at 50 degrees from 19 up and z -11, so its centre line meets
            // level ground about 16 ahead, near z 5. The shift brings the copies there.
            Scene::Instantiate(source, {at.x, 0, at.y + 7}, Quaternion::Yaw(random.Range(0.0f, 360.0f)));
        }
    }

    void Run(benchmark::State& state) {
        // One frame is drawn before the loop, so that what only a first draw has to prepare is not
        // timed.
        renderer.DrawOffScreen();
        while (state.KeepRunning()) {
            Engine::Step(kFrame);
            renderer.DrawOffScreen();
        }
        state.counters["triangles"] = renderer.LastFrame().triangles;
        state.counters["draws"] = renderer.LastFrame().draw_calls;
    }

private:
    static Template& Define(const std::string& yaml) {
        // The counter is shared by every Backdrop, so no definition reuses the name of an earlier
        // one.
        static int defined = 0;
        const std::string name = fmt::format("bench/backdrop{}", defined++);
        Resources::Provide(fmt::format("templates/{}.yaml", name), yaml);
        return Template::Get(name);
    }

    std::unique_ptr<Window> window = Window::OpenOffscreen(kSize);
    Renderer renderer;
    Random random;
};

}  // namespace
}  // namespace Marrowvale
