#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "platform/base/language.h"
#include "platform/input/screen.h"
#include "platform/net/net_settings.h"

namespace Marrowvale {

/// What the game's flags ask for.
struct Options {
    std::string language = Language::SystemCode();
    std::string user_dir;
    std::optional<Resolution> window_size;  // full screen when none
    std::string scene = "StartGame";
    std::optional<int> frames;
    NetSettings net;
};

/// Reads the flags into `options`, and gives an exit status when they leave nothing to play: after the help
/// or the version, or when a flag is refused. A refusal names the flag and says what it takes, and the list
/// of flags follows it.
std::optional<int> ParseOptions(int argc, const char* const* argv, Options& options, std::ostream& out,
                                std::ostream& err);

}  // namespace Marrowvale
