/*
 * Checks when events of a story start, in what order, how often and what they do to the running of
 * play. A test writes its story with Tell, starts events by their triggers or by hand, and lets
 * time pass with Settle or RunFor. Results are read from the run counts and from words and
 * counters that the events' own effects leave in the saved data. Saving and loading in between
 * shows what that data carries over.
 */
#include "events/story_fixture.h"
#include "world/areas/region.h"

namespace Marrowvale {
namespace {

using Events = StoryFixture;

TEST_F(Events, StartInTheOrderWrittenAndNotWhilePlayIsPaused) {
    Tell("first: {do: word last = first}\nsecond: {do: word last = second}");
    Game().Pause();
    // Triggered out of order, and one of them twice. "first" still runs before "second", so the
    // last word is "second", and the repeated trigger adds no second run.
    for (const char* id : {"second", "first", "second"}) Event(id).Trigger();
    Settle();
    EXPECT_EQ(Runs("first"), 0);

    Game().Unpause();
    Settle();
    EXPECT_EQ(Memory().GetCustomString("last"), "second");
    EXPECT_EQ(Runs("second"), 1);
}

TEST_F(Events, FireByTheirKindsAndKeepTheirLimitsAcrossALoad) {
    Tell(R"(
once: {when: start}
each_start: {when: start, times: any}
twice: {when: ready, times: 2}
daily: {when: every 24 hours, times: any}
sequel: {when: after daily, times: any}
echo: {when: following, if: ran daily, times: any}
alone: {when: following, times: any}
never: {}
)");
    // The counts stand in the order of the story, from "once" to "never".
    const auto runs = [] {
        std::vector<int> counts;
        for (const EventTrigger* event : EventTrigger::GetAll()) counts.push_back(Runs(event->id));
        return counts;
    };
    RunFor(1);
    EXPECT_EQ(runs(), (std::vector{1, 1, 2, 1, 1, 1, 0, 0}));

    // After loading, only "each_start" runs again. "once" and "twice" have used up their limits,
    // and no new day has come for "daily".
    SaveAndLoad();
    RunFor(1);
    EXPECT_EQ(runs(), (std::vector{1, 2, 2, 1, 1, 1, 0, 0}));

    // A new day sets off "daily", which brings "sequel" and "echo" with it. "alone" also waits to
    // follow but has no condition, and it stays at 0.
    ++Saved().day;
    RunFor(1);
    EXPECT_EQ(runs(), (std::vector{1, 2, 2, 2, 2, 2, 0, 0}));
}

TEST_F(Events, ListenToRegions) {
    Tell("in: {when: entering yard}\nout: {when: leaving yard}");
    Region::Get("yard")->TriggerRegionEffects(nullptr);
    Settle();
    EXPECT_EQ(std::pair(Runs("in"), Runs("out")), std::pair(1, 0));
    Region::Get("yard")->TriggerRegionEffectsExit(nullptr);
    Settle();
    EXPECT_EQ(Runs("out"), 1);
}

TEST_F(Events, RunTheirLinesInRealTimeWhileTheyPausePlay) {
    Tell(R"(
talk:
  when: start
  do: wait 2
  lines:
    - {if: day > 1, en: Skipped, zh: 跳过}
    - {en: Hello, zh: 你好, wait: 1}
next: {when: after talk, pause: true, do: wait 1}
)");
    RunFor(1.9f);
    EXPECT_TRUE(Game().IsPaused());
    EXPECT_EQ(Said(), "");
    // The line for day > 1 is skipped, and "Hello" stays until it is dismissed, however long that
    // takes.
    RunFor(5);
    EXPECT_EQ(Said(), "Hello");

    const float hour = Saved().day_time;
    // Dismissing starts the line's own wait of 1 s. At 0.9 s "talk" has not finished; at 1.9 s
    // "next" is in its wait, which ends at about 2 s; at 2.4 s play goes on.
    Manager().StopDialogue();
    RunFor(0.9f);
    EXPECT_EQ(Runs("talk"), 0);
    RunFor(1);
    EXPECT_EQ(Manager().GetCurrent(), &Event("next"));
    EXPECT_EQ(Saved().day_time, hour) << "play ran between two events that pause it";
    RunFor(0.5f);
    EXPECT_FALSE(Game().IsPaused());
}

TEST_F(Events, RunAgainFromTheStartAfterASaveInTheMiddle) {
    Tell(R"(
talk:
  when: ready
  if: count starts == 0
  do: count starts += 1
  lines: [{en: "Start [i:starts]", zh: 一}, {en: Two, zh: 二}]
)");
    Settle();
    Manager().StopDialogue();
    Settle();
    ASSERT_EQ(Said(), "Two");
    // The load starts the event again from its first effect, so starts goes from 1 to 2. Its
    // condition, starts == 0, no longer holds by then and must not be asked again.
    SaveAndLoad();
    Settle();
    EXPECT_EQ(Said(), "Start 2");
}

TEST_F(Events, AddNothingOnceAnEffectHasStartedAnother) {
    Tell(R"(
at_once: {pause: true, do: go to other, lines: [do: count stray += 1]}
in_a_line: {lines: [{do: go to other, en: Stray, zh: 多余}, do: count stray += 1]}
other: {pause: false, lines: [{en: Other, zh: 其他}]}
)");
    // "go to" ends the event that contains it: the effects, text and lines after it are dropped,
    // yet it still counts as one run. "other" is reached in both rounds, and its own pause setting
    // replaces that of the event before it.
    for (const char* id : {"at_once", "in_a_line"}) {
        SCOPED_TRACE(id);
        Event(id).Trigger();
        Settle();
        EXPECT_EQ(Said(), "Other");
        EXPECT_EQ(Memory().current_event, "other");
        EXPECT_FALSE(Game().IsPaused());
        Manager().StopDialogue();
        Settle();
        EXPECT_FALSE(Manager().IsRunning());
        EXPECT_EQ(Runs(id), 1);
        EXPECT_EQ(Memory().GetCustomInt("stray"), 0);
    }
}

TEST_F(Events, ThatStartEachOtherInACircleLetTheGameGoOn) {
    Tell("ping: {when: start, do: go to pong}\npong: {do: go to ping}");
    const int before = Runs("ping");
    // That Settle returns is part of the test: a circle followed to its end within one frame would
    // never come back.
    Settle();
    EXPECT_GT(Runs("ping"), before);
}

TEST_F(Events, OfAGroupShareItsConditionsAndArePickedAtRandom) {
    Tell(R"(
draw: {times: any, do: queue one of lots}
lots:
  if: day >= 2
  events: {heads: {times: any}, tails: {times: any}, edge: {times: any, if: day > 9}}
)");
    // The first of the 31 draws comes before day 2 and fails the group's condition, which leaves
    // 30. "edge" never joins in, as it needs a day past 9. With an even pick, 30 draws all alike
    // come up about once in 500 million runs.
    for (int draw = 0; draw <= 30; ++draw) {
        Event("draw").Trigger();
        Settle();
        Saved().day = 2;
    }
    EXPECT_EQ(Runs("heads") + Runs("tails"), 30);
    EXPECT_GT(std::min(Runs("heads"), Runs("tails")), 0);
}

}  // namespace
}  // namespace Marrowvale
