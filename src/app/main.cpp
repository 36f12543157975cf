#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>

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
#include "platform/storage/app_version.h"
#include "platform/storage/user_folder.h"
#include "platform/ui/sprite.h"
#include "platform/window/window.h"

namespace Marrowvale {
namespace {

constexpr const char* kTitle = "Marrowvale";
constexpr int kIconSize = 128;
constexpr int kBadUsage = 2;
constexpr Resolution kLargestWindow{8192, 8192};

struct Options {
    std::string language = Language::SystemCode();
    std::string user_dir;
    std::string window_size;
    std::string scene = "StartGame";
    std::optional<int> frames;
    NetSettings net;
};

/// Reads "1280x720".
std::optional<Resolution> ParseSize(std::string_view text) {
    Resolution size;
    const char* const end = text.data() + text.size();
    const char* const cross = std::from_chars(text.data(), end, size.width).ptr;
    if (cross == end || *cross != 'x' || std::from_chars(cross + 1, end, size.height).ptr != end) return {};
    const bool fits = size.width >= Window::kSmallest.width && size.width <= kLargestWindow.width &&
                      size.height >= Window::kSmallest.height && size.height <= kLargestWindow.height;
    return fits ? std::optional(size) : std::nullopt;
}

/// Gives an exit status when the command line leaves nothing to play.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    CLI::App app("Found a settlement in the medieval Middle East, and see it thrive.", "marrowvale");
    app.failure_message(CLI::FailureMessage::help);
    app.set_version_flag("--version", std::string(kTitle) + " " + std::string(AppVersion()));
    app.add_option("--lang", options.language, "The language (default: the system's)")
        ->option_text("en|zh")
        ->check(CLI::IsMember({"en", "zh"}));
    app.add_option("--user-dir", options.user_dir, "Where saves are kept (default: the XDG data folder)")
        ->option_text("DIR");
    app.add_option("--windowed", options.window_size, "Play in a window of this size, not full screen")
        ->option_text("WxH")
        ->check([](const std::string& text) {
            return ParseSize(text) ? "" : "expected a size from 640x360 to 8192x8192, found " + text;
        });
    app.add_option("--scene", options.scene, "Start in this scene instead of the menu")->option_text("NAME");
    app.add_option("--frames", options.frames, "Quit after this many frames, saying so, to time the start")
        ->option_text("N")
        ->check(CLI::PositiveNumber);
    app.add_option("--net-address", options.net.address,
                   "Where the scene Network_Test meets (default: this machine alone)")
        ->option_text("HOST");
    app.add_option("--net-port", options.net.port, "Its UDP port")
        ->option_text("PORT")
        ->check(CLI::Range(1, 65535));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : kBadUsage;
    }
    return std::nullopt;
}

void Configure(const Options& options) {
    Language::SetCode(options.language);
    UserFolder::SetPath(options.user_dir);
    if (UserFolder::Path().empty())
        Log::Warning(
            "There is no folder to keep saves in, so nothing can be saved: HOME names none, and the "
            "system knows no home for this user. --user-dir DIR chooses one.");
    NetSettings::Get() = options.net;
    if (const auto size = ParseSize(options.window_size))
        Screen::SetResolution(size->width, size->height, false);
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
    if (const std::optional<int> status = ParseOptions(argc, argv, options)) return *status;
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
