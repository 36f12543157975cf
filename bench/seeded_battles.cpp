#include "seeded_battles.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Marrowvale::SeededBattles {

std::size_t Workers() {
    if (const char* set = std::getenv("MARROWVALE_BATTLE_WORKERS"); set && std::atoi(set) > 0)
        return static_cast<std::size_t>(std::atoi(set));
    return std::max(1U, std::thread::hardware_concurrency());
}

namespace {

/// A battle under way in a process of its own, and what it has written so far.
struct Fighter {
    pid_t pid = -1;
    std::size_t battle = 0;
    int answer = -1;  // the end of its pipe that this process reads
    std::string written;
};

bool WriteAll(int to, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t put = write(to, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

std::optional<Fighter> Start(std::size_t battle, const std::function<std::string(std::size_t)>& fight) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        _exit(WriteAll(ends[1], fight(battle)) ? 0 : 1);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return std::nullopt;
    }
    return Fighter{.pid = child, .battle = battle, .answer = ends[0]};
}

/// Reads what the fighter has written. False once he has written all: his end of the pipe is closed.
bool TakeIn(Fighter& fighter) {
    std::array<char, 65536> chunk{};
    const ssize_t got = read(fighter.answer, chunk.data(), chunk.size());
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return true;
    if (got <= 0) return false;
    fighter.written.append(chunk.data(), static_cast<std::size_t>(got));
    return true;
}

/// Whether the fighter's process ended well. It waits for that process alone: others that this one started
/// are none of the pool's business.
bool Reap(const Fighter& fighter) {
    int status = 0;
    while (waitpid(fighter.pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

// The pipes are read while the battles go on: one whose outcome is larger than a pipe holds would otherwise
// wait for ever to be read, and this process for ever for it to end.
std::vector<std::optional<std::string>> InForks(std::size_t count,
                                                const std::function<std::string(std::size_t)>& fight) {
    const std::size_t workers = Workers();
    std::vector<std::optional<std::string>> outcomes(count);
    std::vector<Fighter> running;
    std::fflush(stdout);
    std::fflush(stderr);
    for (std::size_t next = 0; next < count || !running.empty();) {
        while (next < count && running.size() < workers) {
            std::optional<Fighter> started = Start(next, fight);
            if (!started) break;
            running.push_back(std::move(*started));
            ++next;
        }
        if (running.empty()) break;  // no process could be started
        std::vector<pollfd> watched;
        for (const Fighter& fighter : running) watched.push_back({.fd = fighter.answer, .events = POLLIN});
        if (poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR) break;
        for (std::size_t i = running.size(); i-- > 0;) {
            if (watched[i].revents == 0 || TakeIn(running[i])) continue;
            Fighter& done = running[i];
            close(done.answer);
            if (Reap(done)) outcomes[done.battle] = std::move(done.written);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const Fighter& left : running) {  // only when polling failed
        close(left.answer);
        Reap(left);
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

unsigned SeedBase() {
    static const unsigned base = [] {
        constexpr unsigned kSpan = 1'000'000'000;
        const char* set = std::getenv("MARROWVALE_BATTLE_SEED");
        const unsigned value =
            set ? static_cast<unsigned>(std::strtoul(set, nullptr, 10)) : std::random_device{}() % kSpan;
        fmt::print("\nThe battles' seeds follow {}; MARROWVALE_BATTLE_SEED={} fights them again.\n", value,
                   value);
        std::fflush(stdout);
        return value;
    }();
    return base;
}

}  // namespace Marrowvale::SeededBattles
