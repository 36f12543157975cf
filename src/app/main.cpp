#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>

#include "app/command_line.h"
#include "app/registration.h"
#include "platform/audio/audio_device.h"
#include "platform/base/language.h"
#include "platform/base/log.h"
#include "platform/base/stop_request.h"
#include "platform/engine.h"
#include "platform/math/random.h"
#include "platform/net/net_settings.h"
#include "platform/render/renderer.h"
#include "platform/resource/resources.h"
#include "platform/scene/scene.h"
#include "platform/storage/user_folder.h"
#include "platform/ui/sprite.h"
#include "platform/window/window.h"

namespace Marrowvale {
namespace {

constexpr const char* kTitle = "Marrowvale";
constexpr int kIconSize = 128;

void Configure(const Options& options) {
    Language::SetCode(options.language);
    UserFolder::SetPath(options.user_dir);
    if (UserFolder::Path().empty()) {
        Log::Warning(
            "There is no folder to keep saves in, so nothing can be saved: HOME names none, and the "
            "system knows no home for this user. --user-dir DIR chooses one.");
    } else if (!UserFolder::IsWritable()) {
        Log::Warning("Nothing can be saved in " + UserFolder::Path() +
                     ", which cannot be written or made. --user-dir DIR chooses another folder.");
    }
    NetSettings::Get() = options.net;
    if (const auto& size = options.window_size) Screen::SetResolution(size->width, size->height, false);
    Random::Shared().Seed(
        static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    RegisterClasses();
}

/// Empties the scene however the loop ends, while the devices that its objects use are still open.
struct SceneGuard {
    ~SceneGuard() { Scene::Clear(); }
};

void Play(std::optional<int> frames_left) {
    using Clock = std::chrono::steady_clock;

    const std::unique_ptr<Window> window = Window::Open(kTitle);
    if (const Sprite* icon = Sprite::Find("app_icon")) window->SetIcon(icon->Rasterize(kIconSize, kIconSize));
    Renderer renderer;
    const AudioDevice audio;
    const SceneGuard guard;

    for (Clock::time_point before = Clock::now(); !Application::IsQuitting();) {
        window->Poll();
        const Clock::time_point now = Clock::now();
        Engine::Step(std::chrono::duration<float>(now - before).count());
        before = now;
        if (window->IsHidden()) continue;
        renderer.DrawToWindow();
        window->Present();
        if (frames_left && --*frames_left == 0) {
            // Whoever times the start reads this line; what quitting costs is not part of it.
            std::fputs("frames shown\n", stdout);
            std::fflush(stdout);
            break;
        }
    }
}

int Run(int argc, char** argv) {
    Options options;
    if (const std::optional<int> status = ParseOptions(argc, argv, options, std::cout, std::cerr))
        return *status;
    StopRequest::HandleSignals();
    try {
        Configure(options);
        if (Scene::Exists(options.scene)) {
            Scene::Load(options.scene);
            // Every scene wants these, and they parse while the window opens.
            const Resources::ReadingAhead reading(
                {std::string(Resources::kDefinitionFolder), "models", "animations"});
            Play(options.frames);
            return EXIT_SUCCESS;
        }
        Log::Error("There is no scene named \"" + options.scene + "\"");
    } catch (const Stopped&) {
        return EXIT_SUCCESS;  // asked to end while loading, as the frame loop ends when asked during play
    } catch (const WindowError& error) {
        Log::Error(std::string("Marrowvale cannot open its window: ") + error.what());
    } catch (const std::exception& error) {
        Log::Error(error.what());  // a mistake in content brings its file and line along
    }
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace Marrowvale

int main(int argc, char** argv) {
    return Marrowvale::Run(argc, argv);
}
