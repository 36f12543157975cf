/*
 * Reads the command line into the options shared by the playtests, opens an offscreen window if
 * shots are wanted, and runs the tests. GoogleTest takes its own flags out first, so whatever is
 * left must be one of ours. A flag that can't be read prints the usage and ends the program before
 * a test has run.
 */
#include <fmt/core.h>

#include <charconv>
#include <filesystem>

#include "platform/window/window.h"
#include "play/support/playtest.h"

namespace Marrowvale {
namespace {

constexpr const char* kUsage = R"(Usage: playtests [GoogleTest flags] [flags]
  --seed=N        the random seed; every playtest must pass on any
  --lang=en|zh    the language
  --user-dir=DIR  keep each test's saves in a folder of its own under DIR
  --shots=DIR     write a 1920x1080 PNG at each named step
  --diary         print the state of the colony on each day of a campaign
  --minutes=N     how long the tests that play at random go on
)";

template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must fill the whole text: for "12x" the parser stops at the x, and the flag is
    // refused.
    return error == std::errc{} && end == text.end();
}

bool ReadFlag(std::string_view flag, PlayOptions& options) {
    // The assignment is also the result, so this sets the option and reports success.
    if (flag == "--diary") return options.diary = true;
    const std::size_t equals = flag.find('=');
    // Refuses a flag without a value, whether written "--seed" or "--seed=".
    if (equals == std::string_view::npos || equals + 1 == flag.size()) return false;
    const std::string_view name = flag.substr(0, equals);
    const std::string_view value = flag.substr(equals + 1);

    if (name == "--seed") return ReadNumber(value, options.seed);
    if (name == "--minutes") return ReadNumber(value, options.minutes);
    if (name == "--lang" && (value == "en" || value == "zh")) {
        options.language = value;
    } else if (name == "--user-dir") {
        options.user_dir = value;
    } else if (name == "--shots") {
        options.shots = value;
    } else {
        return false;
    }
    return true;
}

int Run(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int index = 1; index < argc; ++index) {
        if (ReadFlag(argv[index], Playtest::options)) continue;
        fmt::print(stderr, "{}", kUsage);
        // Asking for help also ends up here, as it isn't one of the flags read above, but it
        // counts as success.
        return argv[index] == std::string_view("--help") ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    // Declared outside the try block so that the window stays open until the tests have finished.
    // Without shots it remains null.
    std::unique_ptr<Window> window;
    try {
        if (!Playtest::options.shots.empty()) {
            // The folder is made up front, so a path that can't be created ends the run at once
            // instead of at the first shot.
            std::filesystem::create_directories(Playtest::options.shots);
            window = Window::OpenOffscreen();
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "Cannot take shots: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}

}  // namespace
}  // namespace Marrowvale

int main(int argc, char** argv) {
    return Marrowvale::Run(argc, argv);
}
