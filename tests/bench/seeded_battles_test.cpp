/*
 * Runs battles in forked worker processes and checks that each outcome returns whole and in its
 * place, that a failed battle gives none, and that other children of the caller are left alone.
 */
#include "seeded_battles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>

namespace Marrowvale {
namespace {

TEST(SeededBattles, EachOutcomeComesBackWholeHoweverLongAndAFailureAsNone) {
    setenv("MARROWVALE_BATTLE_WORKERS", "3", 1);
    // Far more than a pipe holds, from several at once.
    const auto outcome = [](std::size_t battle) {
        // Even battles give 2,097,152 bytes and odd ones 1,024, each of a single letter, so battle
        // 2 is all c and any mixing shows.
        return std::string(std::size_t{1} << (battle % 2 ? 10 : 21), static_cast<char>('a' + battle));
    };
    const auto outcomes = SeededBattles::InForks(7, [&](std::size_t battle) {
        if (battle == 4) _exit(3);
        return outcome(battle);
    });
    unsetenv("MARROWVALE_BATTLE_WORKERS");
    ASSERT_EQ(outcomes.size(), 7U);
    for (std::size_t battle = 0; battle < outcomes.size(); ++battle) {
        SCOPED_TRACE(battle);
        if (battle == 4) {
            EXPECT_FALSE(outcomes[battle]);
        } else {
            EXPECT_EQ(outcomes[battle], outcome(battle));
        }
    }
}

TEST(SeededBattles, ThePoolWaitsOnlyForItsOwnProcesses) {
    const pid_t own = fork();
    // _exit keeps the child from running the test program's own exit handlers.
    if (own == 0) _exit(7);
    ASSERT_GT(own, 0);
    usleep(50'000);  // it has ended, and waits to be reaped
    SeededBattles::InForks(2, [](std::size_t) { return std::string("won"); });
    int status = 0;
    ASSERT_EQ(waitpid(own, &status, 0), own) << "the pool reaped a process that it did not start";
    EXPECT_EQ(WEXITSTATUS(status), 7);
}

}  // namespace
}  // namespace Marrowvale
