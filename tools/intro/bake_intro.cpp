// bake-intro FILM: plays data/intro.yaml off screen and writes what the camera sees.

#include <filesystem>
#include <future>

#include "app/registration.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/resource/fields.h"
#include "platform/resource/resources.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/video/video_writer.h"
#include "platform/window/window.h"

namespace Marrowvale {
namespace {

constexpr VideoWriter::Format kFormat{.width = 1024, .height = 576, .frames_per_second = 24, .quality = 0.7f};
constexpr float kFrame = 1.0f / kFormat.frames_per_second;
constexpr float kCutFade = 0.35f;  // seconds through black at either end of a shot
constexpr float kTitleFade = 0.8f;

/// Where the camera stands and looks, and how bright the day is, at one end of a shot.
struct Moment {
    void Describe(Fields& fields) {
        fields.Required("eye", eye);
        fields.Required("look_at", look_at);
        fields.Required("daylight", daylight);
    }

    Vector3 eye;
    Vector3 look_at;
    float daylight = 1;
};

struct Shot {
    void Describe(Fields& fields) {
        fields.Required("seconds", seconds);
        fields.Required("from", from);
        fields.Required("to", to);
        fields.Required("title", title);
        fields("title_at", title_at);
    }

    float seconds = 0;
    Moment from;
    Moment to;
    Ref<CanvasGroup> title;
    float title_at = 0.5f;
};

struct Script {
    void Describe(Fields& fields) {
        fields.Required("curtain", curtain);
        fields.Required("shots", shots);
    }

    Ref<CanvasGroup> curtain;
    std::vector<Shot> shots;
};

void Pose(const Shot& shot, float time, CanvasGroup& curtain) {
    const float progress = time / shot.seconds;
    const float eased = progress * (1.5f - 0.5f * progress);  // slowing toward the cut
    const Vector3 eye = Lerp(shot.from.eye, shot.to.eye, eased);
    const Vector3 look_at = Lerp(shot.from.look_at, shot.to.look_at, eased);
    Camera::Main()->Object().SetPose(eye, Quaternion::LookRotation(look_at - eye));
    Atmosphere::Get()->ambient_intensity = Lerp(shot.from.daylight, shot.to.daylight, progress);

    shot.title->SetAlpha(Clamp01((time - shot.title_at) / kTitleFade));
    curtain.SetAlpha(1 - Clamp01(std::min(time, shot.seconds - kFrame - time) / kCutFade));
}

void Film(const std::string& path) {
    Renderer renderer;
    Script script;
    Fields::Load(Resources::Document("intro.yaml"), script,
                 &Scene::Instantiate(Template::Get("front/intro_set")));

    VideoWriter writer(path, kFormat);
    std::future<void> encoding;  // of one frame, while the next is drawn
    for (const Shot& shot : script.shots) {
        for (int frame = 0; frame < RoundToInt(shot.seconds / kFrame); ++frame) {
            Pose(shot, static_cast<float>(frame) * kFrame, *script.curtain);
            Engine::Step(kFrame);
            Bitmap picture = renderer.Capture();
            if (encoding.valid()) encoding.get();
            encoding = std::async(std::launch::async,
                                  [&writer, picture = std::move(picture)] { writer.Add(picture); });
        }
        shot.title->SetAlpha(0);
    }
    if (encoding.valid()) encoding.get();
    writer.Finish();
}

int Run(const std::filesystem::path& film) {
    int status = EXIT_SUCCESS;
    try {
        std::filesystem::create_directories(film.parent_path());
        RegisterClasses();
        const std::unique_ptr<Window> context = Window::OpenOffscreen({kFormat.width, kFormat.height});
        Screen::ReportSize(kFormat.width, kFormat.height);
        const std::string draft = film.string() + ".part";  // so that the game never finds half a film
        Film(draft);
        std::filesystem::rename(draft, film);
    } catch (const WindowError& error) {
        Log::Warning(std::string("The game will start without its intro: ") + error.what());
    } catch (const std::exception& error) {
        Log::Error(error.what());
        status = EXIT_FAILURE;
    }
    Scene::Clear();
    return status;
}

}  // namespace
}  // namespace Marrowvale

int main(int argc, char** argv) {
    if (argc == 2) return Marrowvale::Run(std::filesystem::absolute(argv[1]));
    Marrowvale::Log::Error("Usage: bake-intro FILM");
    return EXIT_FAILURE;
}
