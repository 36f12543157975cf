// bake-intro FILM: plays data/intro.yaml off screen and writes what the camera sees.

#include <filesystem>
#include <future>

#include "app/registration.h"
#include "interface/front/intro_script.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/input/screen.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/resource/node.h"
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

/// The set's own cover and titles, by the names that the script gives them.
struct Cast {
    // Adds one entry per shot, null included, so that Film can use the same index for both lists.
    // A name that the set lacks throws here, before any frame is drawn.
    Cast(const IntroScript& script, const SceneObject& set) : curtain(Find(set, script.curtain)) {
        for (const IntroShot& shot : script.shots)
            titles.push_back(shot.title.empty() ? nullptr : &Find(set, shot.title));
    }

    static CanvasGroup& Find(const SceneObject& set, const std::string& name) {
        const SceneObject* object = set.FindChild(name);
        auto* group = object ? object->GetComponent<CanvasGroup>() : nullptr;
        if (!group) throw ContentError("intro.yaml: the set has no CanvasGroup named " + name);
        return *group;
    }

    CanvasGroup& curtain;
    std::vector<CanvasGroup*> titles;  // null for a shot that only has a caption, which the game lays on
};

void Pose(const IntroShot& shot, CanvasGroup* title, float time, CanvasGroup& curtain) {
    const float progress = time / shot.seconds;
    // Starts at one and a half times the even speed and ends at half of it: midway through the
    // shot the camera has gone 0.625 of the way.
    const float eased = progress * (1.5f - 0.5f * progress);  // slowing toward the cut
    const Vector3 eye = Lerp(shot.from.eye, shot.to.eye, eased);
    const Vector3 look_at = Lerp(shot.from.look_at, shot.to.look_at, eased);
    Camera::Main()->Object().SetPose(eye, Quaternion::LookRotation(look_at - eye));
    Atmosphere::Get()->ambient_intensity = Lerp(shot.from.daylight, shot.to.daylight, progress);

    if (title) title->SetAlpha(Clamp01((time - shot.title_at) / IntroScript::kTitleFade));
    // The cover is whole on the first and last frames and opens between them. A shot of 4 seconds
    // has its last frame at 4 - kFrame, where the second term reaches 0; without kFrame the cut
    // would come before the cover had closed.
    curtain.SetAlpha(1 - Clamp01(std::min(time, shot.seconds - kFrame - time) / IntroScript::kCutFade));
}

void Film(const std::string& path) {
    Renderer renderer;
    const IntroScript script = IntroScript::Read();
    const Cast cast(script, Scene::Instantiate(Template::Get("front/intro_set")));

    VideoWriter writer(path, kFormat);
    // Declared after the writer, so that if an exception leaves this function, the future, whose
    // destructor waits for its std::async task, goes before the writer that the task uses.
    std::future<void> encoding;  // of one frame, while the next is drawn
    for (std::size_t i = 0; i < script.shots.size(); ++i) {
        const IntroShot& shot = script.shots[i];
        for (int frame = 0; frame < RoundToInt(shot.seconds / kFrame); ++frame) {
            Pose(shot, cast.titles[i], static_cast<float>(frame) * kFrame, cast.curtain);
            Engine::Step(kFrame);
            Bitmap picture = renderer.Capture();
            // Waits for the frame before, which keeps the frames in order and the writer in one
            // thread at a time, and rethrows here whatever Add threw.
            if (encoding.valid()) encoding.get();
            encoding = std::async(std::launch::async,
                                  [&writer, picture = std::move(picture)] { writer.Add(picture); });
        }
        // Pose touches only the current shot's title, so this one would otherwise stay up over the
        // next shot.
        if (cast.titles[i]) cast.titles[i]->SetAlpha(0);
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
        // Reached only once Film has finished, so a failed run leaves any earlier film as it was.
        std::filesystem::rename(draft, film);
    } catch (const WindowError& error) {
        // The status stays at success: having no window costs the intro but does not count as a
        // failure.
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
    // Made absolute so that a bare file name also has a parent folder for Run to create.
    if (argc == 2) return Marrowvale::Run(std::filesystem::absolute(argv[1]));
    Marrowvale::Log::Error("Usage: bake-intro FILM");
    return EXIT_FAILURE;
}
