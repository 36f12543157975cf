#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/storage/user_folder.h"

namespace Marrowvale {
namespace {

constexpr int kLaunches = 5;
constexpr int kFramesOfPlay = 150;
constexpr std::chrono::milliseconds kPollPeriod{2};

/// The game itself, off screen and silent, until it has shown `frames` frames. Gives -1 if it cannot start.
pid_t StartGame(const std::string& scene, int frames) {
    const std::filesystem::path game =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("marrowvale");
    std::vector<std::string> words{"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", game};
    words.insert(words.end(), {"--windowed=1280x720", "--lang=en", "--user-dir=" + UserFolder::Path(),
                               "--scene=" + scene, "--frames=" + std::to_string(frames)});
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t process = 0;
    return posix_spawnp(&process, "env", nullptr, nullptr, arguments.data(), environ) == 0 ? process : -1;
}

/// The most that the process has held so far. What `wait4` reports would include this program's own peak.
double PeakMebibytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kibibytes;
    }
    return kibibytes / 1024;
}

/// From starting the program until it has ended again.
void Launch(benchmark::State& state, const char* scene, int frames) {
    double peak = 0;
    while (state.KeepRunning()) {
        const TemporaryUserFolder folder;
        const pid_t game = StartGame(scene, frames);
        int status = EXIT_FAILURE;
        while (game > 0 && waitpid(game, &status, WNOHANG) == 0) {
            std::this_thread::sleep_for(kPollPeriod);
            peak = std::max(peak, PeakMebibytes(game));
        }
        if (status != EXIT_SUCCESS) return state.SkipWithError("the game did not run");
    }
    state.counters["peak_MiB"] = peak;
}

void InRealTime(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(Launch, FirstFrame, "StartGame", 1)->Iterations(kLaunches)->Apply(InRealTime);
// The first frame loads the scene, and the second has the land scattered and the paths ready.
BENCHMARK_CAPTURE(Launch, Colony, "Colony_Bagdad", 2)->Iterations(kLaunches)->Apply(InRealTime);
BENCHMARK_CAPTURE(Launch, ColonyMemory, "Colony_Bagdad", kFramesOfPlay)->Iterations(1)->Apply(InRealTime);

}  // namespace
}  // namespace Marrowvale
