#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

/// What the benchmarks that weigh battles by seed share: battles fought in processes of their own, and shares
/// told with their interval.
namespace Marrowvale::SeededBattles {

/// How many battles are fought at once: `MARROWVALE_BATTLE_WORKERS`, or one for each core.
std::size_t Workers();

/// Runs `fight(0)` to `fight(count - 1)`, each in a process forked from this one, `Workers()` at once, and
/// gives back what each gave, of any length, or nothing for one whose process failed. The engine's state is
/// the process's, so each starts from the same state, and an outcome does not depend on how many run at once.
/// It waits only for the processes that it started.
std::vector<std::optional<std::string>> InForks(std::size_t count,
                                                const std::function<std::string(std::size_t)>& fight);

/// The same, for an outcome that is plain data.
template <class Outcome>
std::vector<std::optional<Outcome>> InForks(std::size_t count,
                                            const std::function<Outcome(std::size_t)>& fight) {
    static_assert(std::is_trivially_copyable_v<Outcome>);
    const auto written = InForks(count, [&](std::size_t index) {
        const Outcome outcome = fight(index);
        return std::string(reinterpret_cast<const char*>(&outcome), sizeof outcome);
    });
    std::vector<std::optional<Outcome>> outcomes(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (!written[i] || written[i]->size() != sizeof(Outcome)) continue;
        Outcome outcome;
        std::memcpy(&outcome, written[i]->data(), sizeof outcome);
        outcomes[i] = outcome;
    }
    return outcomes;
}

/// The share won, and its 95% interval after Wilson: "0.53 [0.48, 0.58]".
std::string Share(int wins, int battles);

/// The seed before the first of every weighing in this run. It is drawn afresh each run, so that no figure
/// comes from the same few hundred battles every time; `MARROWVALE_BATTLE_SEED` names it, to fight a run's
/// battles again.
unsigned SeedBase();

}  // namespace Marrowvale::SeededBattles
