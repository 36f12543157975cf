/*
 * Plays at random for long stretches, once from the menu and once around a raid, and then measures
 * whether repeated trips between menu, colony and battle leave memory behind. The heap test
 * compares two readings taken at the same point of a trip, in the menu, after some trips that
 * don't count.
 */
#include <fmt/core.h>
#include <malloc.h>

#include "army/battle/battle_manager.h"
#include "core/data/city_data.h"
#include "core/game/scene_nav.h"
#include "core/game/the_game.h"
#include "play/soak/monkey.h"
#include "play/soak/prosperity.h"

namespace Marrowvale {
namespace {

using Soak = Monkey;

long LiveHeapBytes() {
    // Large blocks are mapped outside the arenas and counted apart, so both figures are needed for
    // the bytes in use.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

TEST_F(Soak, MonkeyPlaysFromTheMenuOn) {
    Start();
    Romp(options.minutes * 60);
}

// However short the run, it has a battle and a homecoming.
TEST_F(Soak, MonkeyGoesRaiding) {
    Start("Colony_Bagdad");
    MakeProsperous(chance);
    for (int attempt = 0; attempt < 5 && !TryRaid();) ++attempt;
    ASSERT_TRUE(BattleManager::Get());
    Romp(20);
    ExpectWayOut();
    Romp(10);
}

TEST_F(Soak, LongRoundTripsLeaveTheHeapFlat) {
    constexpr int kWarmUpTrips = 5;  // which fill the caches
    constexpr int kTrips = 50;
    // 64 KiB over 50 trips leaves room for about 1,310 bytes a trip.
    constexpr long kMostGrowth = 64 << 10;

    // The fixture would keep every line.
    Log::Redirect(
        [](Log::Level level, std::string_view line) { EXPECT_NE(level, Log::Level::Error) << line; });
    Start("Colony_Bagdad");
    MakeProsperous(chance);
    Wait(1);
    ASSERT_TRUE(TheGame::Get()->Save("home"));
    frame_time = 0.1f;

    long settled = 0;
    // Trips -5 to -1 only warm up. The baseline is read at trip 0 before its load, when the
    // previous trip has just ended in the menu.
    for (int trip = -kWarmUpTrips; trip < kTrips; ++trip) {
        if (trip == 0) settled = LiveHeapBytes();
        chance.Seed(options.seed);  // to the same city every time
        ASSERT_TRUE(TheGame::Load("home"));
        Wait(1);
        ASSERT_TRUE(TheGame::Get()->Save("away"));
        // Stops at the first raid that succeeds. The assertion after it ends the test if five
        // tries led to no battle.
        for (int attempt = 0; attempt < 5 && !TryRaid();) ++attempt;
        ASSERT_TRUE(BattleManager::Get());
        Wait(15);
        ExpectWayOut();
        Wait(2);
        SceneNav::GoTo(SceneNav::kStartScene);
        Wait(1);
    }
    const long growth = LiveHeapBytes() - settled;
    fmt::print("{} live bytes in the menu, and {:+} after {} round trips\n", settled, growth, kTrips);
    EXPECT_LT(growth, kMostGrowth);
}

}  // namespace
}  // namespace Marrowvale
