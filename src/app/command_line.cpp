#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <system_error>
#include <vector>

#include "platform/base/text.h"
#include "platform/resource/resources.h"
#include "platform/scene/scene.h"
#include "platform/storage/app_version.h"
#include "platform/window/window.h"

namespace Marrowvale {
namespace {

constexpr int kBadUsage = 2;
constexpr Resolution kLargestWindow{8192, 8192};
/// A refusal quotes no more of what was given, however long it is.
constexpr std::size_t kLongestQuote = 40;

/// A whole number within bounds, written in decimal digits alone: neither a sign, a point, an exponent nor
/// another base.
struct WholeNumber {
    static constexpr int kMost = std::numeric_limits<int>::max();

    int least = 0;
    int most = kMost;

    std::optional<int> Read(std::string_view text) const {
        const std::optional<int> value = ReadAny(text);
        return value && *value >= least && *value <= most ? value : std::nullopt;
    }
    /// What a refusal of `given` says is taken. Only a number that is too large hears of the largest.
    std::string Describe(std::string_view given = {}) const {
        const bool digits = IsDigits(given);
        const std::optional<int> value = ReadAny(given);
        if (most == kMost && !(digits && (!value || *value > most)))
            return fmt::format("a whole number of at least {}", least);
        return fmt::format("a whole number from {} to {}", least, most);
    }

private:
    static bool IsDigits(std::string_view text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
    }
    /// Null also for a number beyond `int`.
    static std::optional<int> ReadAny(std::string_view text) {
        int value = 0;
        const char* const end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        return IsDigits(text) && error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
    }
};

constexpr WholeNumber kFrames{.least = 1};
constexpr WholeNumber kPort{.least = 1, .most = std::numeric_limits<std::uint16_t>::max()};

/// Reads "1280x720".
std::optional<Resolution> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = WholeNumber{Window::kSmallest.width, kLargestWindow.width}.Read(text.substr(0, cross));
    const auto height =
        WholeNumber{Window::kSmallest.height, kLargestWindow.height}.Read(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Resolution{*width, *height};
}

/// A flag that takes a value. CLI11 finds the flags and their values; what a value may be is ours to say.
struct Flag {
    std::string name;
    std::string value_name;
    std::string description;
    /// What it takes, as in "--frames takes a whole number of at least 1".
    std::function<std::string(std::string_view given)> takes;
    /// False refuses the value.
    std::function<bool(const std::string& given)> read;
};

std::function<std::string(std::string_view)> Saying(std::string text) {
    return [text = std::move(text)](std::string_view) { return text; };
}

/// Any text but one of spaces alone.
std::function<bool(const std::string&)> AnyText(std::string& into) {
    return [&into](const std::string& given) {
        into = given;
        return !IsBlank(given);
    };
}

/// Which no host name or address holds.
bool IsSpaceOrControl(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code <= ' ' || code == 0x7F;
}

/// A folder, or a place where one can be made: where nothing is yet, and the nearest that is above it is a
/// folder, not a file or anything else.
bool IsFolderOrCanBe(const std::string& path) {
    std::error_code error;
    std::filesystem::path place = std::filesystem::absolute(path, error);
    for (;;) {
        const std::filesystem::file_status found = std::filesystem::status(place, error);
        if (found.type() != std::filesystem::file_type::not_found)
            return std::filesystem::is_directory(found);
        if (!place.has_relative_path()) return true;
        place = place.parent_path();
    }
}

std::vector<Flag> Flags(Options& options) {
    const std::string sizes =
        fmt::format("a size from {}x{} to {}x{}, such as 1280x720", Window::kSmallest.width,
                    Window::kSmallest.height, kLargestWindow.width, kLargestWindow.height);
    std::vector<Flag> flags;
    flags.push_back({"--lang", "en|zh", "The language (default: the system's)", Saying("en or zh"),
                     [&options](const std::string& given) {
                         options.language = given;
                         return given == "en" || given == "zh";
                     }});
    flags.push_back({"--user-dir", "DIR", "Where saves are kept (default: the XDG data folder)",
                     Saying("a folder"), [&options](const std::string& given) {
                         return AnyText(options.user_dir)(given) && IsFolderOrCanBe(given);
                     }});
    flags.push_back({"--windowed", "WxH", "Play in a window of this size, not full screen", Saying(sizes),
                     [&options](const std::string& given) {
                         options.window_size = ParseSize(given);
                         return options.window_size.has_value();
                     }});
    flags.push_back(
        {"--scene", "NAME", "Start in this scene instead of the menu",
         Saying(fmt::format("the name of a scene ({})", fmt::join(Resources::List("scenes", ".yaml"), ", "))),
         [&options](const std::string& given) {
             return AnyText(options.scene)(given) && Scene::Exists(given);
         }});
    flags.push_back({"--frames", "N", "Quit after this many frames, saying so, to time the start",
                     [](std::string_view given) { return kFrames.Describe(given); },
                     [&options](const std::string& given) {
                         options.frames = kFrames.Read(given);
                         return options.frames.has_value();
                     }});
    flags.push_back({"--net-address", "HOST",
                     "Where the scene Network_Test meets (default: this machine alone)",
                     Saying("a host name or address"), [&options](const std::string& given) {
                         options.net.address = given;
                         return !given.empty() && std::ranges::none_of(given, IsSpaceOrControl);
                     }});
    flags.push_back({"--net-port", "PORT", "Its UDP port",
                     [](std::string_view given) { return kPort.Describe(given); },
                     [&options](const std::string& given) {
                         const std::optional<int> port = kPort.Read(given);
                         if (port) options.net.port = static_cast<std::uint16_t>(*port);
                         return port.has_value();
                     }});
    return flags;
}

/// What was given, as a refusal quotes it: short, cut between characters, and without control characters.
std::string Quote(std::string_view given) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(given[at]); };
    std::size_t end = std::min(given.size(), kLongestQuote);
    while (end > 0 && end < given.size() && (byte(end) & 0xC0) == 0x80) --end;
    std::string shown;
    for (std::size_t at = 0; at < end; ++at) shown += byte(at) < 0x20 || byte(at) == 0x7F ? '?' : given[at];
    return fmt::format("\"{}{}\"", shown, end < given.size() ? "…" : "");
}

std::string Refusal(const Flag& flag, std::optional<std::string_view> given) {
    if (!given || given->empty()) return fmt::format("{} takes {}.", flag.name, flag.takes({}));
    return fmt::format("{} takes {}, not {}.", flag.name, flag.takes(*given), Quote(*given));
}

/// CLI11's own complaint, unless it is about a flag of ours that was left without its value.
std::string Refusal(const std::vector<Flag>& flags, const CLI::ParseError& error) {
    const std::string_view what = error.what();
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        for (const Flag& flag : flags) {
            if (what.starts_with(flag.name + ":")) return Refusal(flag, std::nullopt);
        }
    }
    return std::string(what);
}

int Refuse(const CLI::App& app, const std::string& refusal, std::ostream& err) {
    err << "marrowvale: " << refusal << "\n\n" << app.help();
    return kBadUsage;
}

}  // namespace

std::optional<int> ParseOptions(int argc, const char* const* argv, Options& options, std::ostream& out,
                                std::ostream& err) {
    CLI::App app("Found a settlement in the medieval Middle East, and see it thrive.", "marrowvale");
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.set_version_flag("--version", fmt::format("Marrowvale {}", AppVersion()));
    const std::vector<Flag> flags = Flags(options);
    std::vector<const CLI::Option*> given;
    for (const Flag& flag : flags) {
        given.push_back(app.add_option(flag.name, flag.description)->option_text(flag.value_name));
    }
    std::optional<std::string> complaint;
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success))
            return app.exit(error, out, err);
        complaint = Refusal(flags, error);
    }
    // A value that is wrong is told first: it may be why CLI11 found a word too many, as when a flag that is
    // left without its value takes the next flag for it. A flag given twice takes the last of its values,
    // but none of them may be wrong.
    for (std::size_t index = 0; index < flags.size(); ++index) {
        for (const std::string& value : given[index]->results()) {
            if (!flags[index].read(value)) return Refuse(app, Refusal(flags[index], value), err);
        }
    }
    if (complaint) return Refuse(app, *complaint, err);
    return std::nullopt;
}

}  // namespace Marrowvale
