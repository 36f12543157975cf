#include "seeded_battles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Marrowvale::SeededBattles {

std::size_t Workers() {
    if (const char* set = std::getenv("MARROWVALE_BATTLE_WORKERS"); set && std::atoi(set) > 0)
        return static_cast<std::size_t>(std::atoi(set));
    return std::max(1U, std::thread::hardware_concurrency());
}

namespace {

std::string ReadAll(int from) {
    std::string bytes;
    std::array<char, 4096> chunk{};
    for (ssize_t got; (got = read(from, chunk.data(), chunk.size())) > 0;)
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    return bytes;
}

}  // namespace

std::vector<std::optional<std::string>> InForks(std::size_t count,
                                                const std::function<std::string(std::size_t)>& fight) {
    const std::size_t workers = Workers();
    std::vector<std::optional<std::string>> outcomes(count);
    std::map<pid_t, std::pair<std::size_t, int>> running;  // the battle, and the pipe that it answers through
    std::fflush(stdout);
    std::fflush(stderr);
    for (std::size_t next = 0; next < count || !running.empty();) {
        while (next < count && running.size() < workers) {
            std::array<int, 2> ends{};
            if (pipe(ends.data()) != 0) break;
            const pid_t child = fork();
            if (child == 0) {
                close(ends[0]);
                const std::string outcome = fight(next);
                const bool written =
                    write(ends[1], outcome.data(), outcome.size()) == static_cast<ssize_t>(outcome.size());
                _exit(written ? 0 : 1);
            }
            close(ends[1]);
            if (child < 0) {
                close(ends[0]);
                break;
            }
            running[child] = {next++, ends[0]};
        }
        if (running.empty()) break;  // no process could be started
        int status = 0;
        const auto found = running.find(waitpid(-1, &status, 0));
        if (found == running.end()) continue;
        const auto [index, pipe_end] = found->second;
        std::string bytes = ReadAll(pipe_end);
        close(pipe_end);
        running.erase(found);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) outcomes[index] = std::move(bytes);
    }
    return outcomes;
}

std::string Share(int wins, int battles) {
    constexpr double kZ = 1.96;
    const double n = std::max(1, battles);
    const double p = wins / n;
    const double scale = 1 + kZ * kZ / n;
    const double middle = (p + kZ * kZ / (2 * n)) / scale;
    const double half = kZ * std::sqrt(p * (1 - p) / n + kZ * kZ / (4 * n * n)) / scale;
    return fmt::format("{:.2f} [{:.2f}, {:.2f}]", p, std::max(0.0, middle - half),
                       std::min(1.0, middle + half));
}

}  // namespace Marrowvale::SeededBattles
