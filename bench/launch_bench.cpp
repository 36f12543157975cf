#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/storage/user_folder.h"

namespace Marrowvale {
namespace {

constexpr int kLaunches = 5;
constexpr int kFramesOfPlay = 150;
constexpr std::chrono::milliseconds kPollPeriod{2};

/// The game itself, off screen and silent, until it has shown `frames` frames, with its standard output going
/// to `output`. Gives -1 if it cannot start.
pid_t StartGame(const std::string& scene, int frames, int output) {
    const std::filesystem::path game =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("marrowvale");
    std::vector<std::string> words{"env", "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", game};
    words.insert(words.end(), {"--windowed=1280x720", "--lang=en", "--user-dir=" + UserFolder::Path(),
                               "--scene=" + scene, "--frames=" + std::to_string(frames)});
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t process = 0;
    const bool started = posix_spawnp(&process, "env", &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? process : -1;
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

/// Whether the game has said that it showed its frames, without waiting for it.
bool HasShownFrames(int output, std::string& heard) {
    char buffer[256];
    for (ssize_t count; (count = read(output, buffer, sizeof buffer)) > 0;) heard.append(buffer, count);
    return heard.find("frames shown") != std::string::npos;
}

struct Run {
    double seconds = 0;  // until the game said that it had shown its frames
    double peak_mebibytes = 0;
};

/// Starts the game and waits for it to quit. Empty when it failed.
std::optional<Run> RunGame(const char* scene, int frames) {
    using Clock = std::chrono::steady_clock;
    const TemporaryUserFolder folder;
    int pipe_ends[2];
    if (pipe2(pipe_ends, O_NONBLOCK | O_CLOEXEC) != 0) return std::nullopt;
    const Clock::time_point start = Clock::now();
    const pid_t game = StartGame(scene, frames, pipe_ends[1]);
    close(pipe_ends[1]);
    std::optional<Clock::time_point> shown;
    std::string heard;
    Run run;
    int status = EXIT_FAILURE;
    while (game > 0 && waitpid(game, &status, WNOHANG) == 0) {
        if (!shown && HasShownFrames(pipe_ends[0], heard)) shown = Clock::now();
        std::this_thread::sleep_for(kPollPeriod);
        run.peak_mebibytes = std::max(run.peak_mebibytes, PeakMebibytes(game));
    }
    if (!shown && HasShownFrames(pipe_ends[0], heard)) shown = Clock::now();
    close(pipe_ends[0]);
    if (status != EXIT_SUCCESS || !shown) return std::nullopt;
    run.seconds = std::chrono::duration<double>(*shown - start).count();
    return run;
}

/// From starting the program until it has shown its frames. Quitting is waited for, but not timed. The very
/// first launch on a machine also fills the driver's shader cache, so one launch goes before the timed ones.
void Launch(benchmark::State& state, const char* scene, int frames) {
    if (!RunGame(scene, frames)) return state.SkipWithError("the game did not run");
    double peak = 0;
    for (auto _ : state) {
        const std::optional<Run> run = RunGame(scene, frames);
        if (!run) return state.SkipWithError("the game did not run");
        state.SetIterationTime(run->seconds);
        peak = std::max(peak, run->peak_mebibytes);
    }
    state.counters["peak_MiB"] = peak;
}

void TimedByHand(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime();
}

BENCHMARK_CAPTURE(Launch, FirstFrame, "StartGame", 1)->Iterations(kLaunches)->Apply(TimedByHand);
// The first frame loads the scene, and the second has the land scattered and the paths ready.
BENCHMARK_CAPTURE(Launch, Colony, "Colony_Bagdad", 2)->Iterations(kLaunches)->Apply(TimedByHand);
BENCHMARK_CAPTURE(Launch, ColonyMemory, "Colony_Bagdad", kFramesOfPlay)->Iterations(1)->Apply(TimedByHand);

}  // namespace
}  // namespace Marrowvale
