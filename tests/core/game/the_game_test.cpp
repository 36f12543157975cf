/*
 * Drives a small game through new days, pauses, loads, scene changes and game modes, and checks
 * its clock and its announcements. A listener component in the scene appends a word to one shared
 * string for each signal, so the order and number of signals can be compared as text. The same
 * listener writes to the current save when it is destroyed, which shows whether a scene that is
 * going away reaches the data of the next game.
 */
#include <fstream>

#include "core/data/attribute_data.h"
#include "core/game/pattern_manager.h"
#include "core/save/save_system.h"
#include "platform/resource/classes.h"
#include "support/game_fixture.h"

namespace Marrowvale {
namespace {

// Lives outside the component because each load builds a new listener, and the words of both must
// be kept together.
std::string heard;

class HookListener : public Component {
    void OnCreate() override {
        TheGame& game = *TheGame::Get();
        game.onStart.Connect(this, [] { heard += "start "; });
        game.onStartNewGame.Connect(this, [] { heard += "new "; });
        game.onStartLoad.Connect(this, [] { heard += "load "; });
        game.onNewDay.Connect(this, [] { heard += "day "; });
        game.onTransition.Connect(this, [] { heard += "fade "; });
    }
    void OnDestroy() override { SaveData::Get()->SetCustomInt("last_words", 1); }
};

class TheGameTest : public GameFixture {
protected:
    // The class must be registered before StartGame, as the scene names it, and the text cleared
    // before the first signals arrive.
    TheGameTest() {
        Classes::Register<HookListener>();
        heard.clear();
        StartGame(
            "AttributeData: {hunger: {type: Hunger, value_per_hour: -2}, joy: {type: Happiness, "
            "value_per_hour: -2}}",
            "Listener: {HookListener: {}}\nMode: {PatternManager: {attributes: [hunger, joy]}}");
    }
};

TEST_F(TheGameTest, TellsANewGameFromALoadedOneAndAnnouncesOnlyDaysThatBegin) {
    Saved().day_time = 23.999f;
    Game().SetGameSpeedMultiplier(4);
    Step(0.1f);
    EXPECT_EQ(Saved().day, 2);
    // The hour begins at 0 exactly; what the step ran past midnight is not carried over.
    EXPECT_EQ(Saved().day_time, 0);
    SaveAndLoad();
    RunFor(1);
    // The loaded game reports start and load, but no second new and no second day.
    EXPECT_EQ(heard, "start new day start load ");
    EXPECT_NEAR(Saved().day_time, 0.04f, 0.002f);
}

TEST_F(TheGameTest, EachKindOfPauseStopsTheClock) {
    const std::function<void(bool)> pauses[] = {
        [](bool on) { on ? Game().Pause() : Game().Unpause(); },
        [](bool on) {
            on ? Game().PauseScript(PauseReason::Story) : Game().UnpauseScript(PauseReason::Story);
        },
        [](bool on) { Game().SetGameSpeedMultiplier(on ? 0 : 1); },
    };
    for (const auto& pause : pauses) {
        // Play time is compared too, since a pause must hold both clocks.
        const auto before = std::pair(Saved().day_time, Saved().play_time);
        pause(true);
        Step();
        EXPECT_EQ(std::pair(Saved().day_time, Saved().play_time), before);
        pause(false);
        Step();
        EXPECT_GT(Saved().day_time, before.first);
    }
}

TEST_F(TheGameTest, AWindowLiftsOnlyItsOwnPause) {
    Game().PauseScript(PauseReason::Barracks);
    Game().PauseScript(PauseReason::Help);
    Game().UnpauseScript(PauseReason::Help);
    // The second call has nothing left to lift. A plain counter would go from 2 to 0 here and
    // release the pause of the barracks.
    Game().UnpauseScript(PauseReason::Help);
    const float hour = Saved().day_time;
    Step();
    EXPECT_EQ(Saved().day_time, hour) << "the barracks still hold play";
    Game().UnpauseScript(PauseReason::Barracks);
    Step();
    EXPECT_GT(Saved().day_time, hour);
}

TEST_F(TheGameTest, AFailedLoadLeavesTheRunningGameAlone) {
    std::ofstream(SaveSystem::GetPath("garbled")) << "not a save";
    SaveData lost("lost");
    // This file reads well as a save but leads to a scene that does not exist, so the load must be
    // refused after reading and before the running game is given up.
    lost.current_scene = "../nowhere";
    ASSERT_TRUE(SaveSystem::SaveFile("lost", lost));

    // The reference tests true while that very game object lives, and day 9 marks its data.
    const Ref<TheGame> game = TheGame::Get();
    Saved().day = 9;
    for (const char* name : {"missing", "garbled", "lost", "a.b"}) EXPECT_FALSE(TheGame::Load(name)) << name;
    Step();
    EXPECT_TRUE(game);
    EXPECT_EQ(Saved().day, 9);
    EXPECT_TRUE(Logged("Error Loading Data "));
    EXPECT_TRUE(Logged("Scene don't exist: ../nowhere"));
}

TEST_F(TheGameTest, TheOldSceneCannotWriteIntoTheNextGame) {
    SaveAndLoad();
    EXPECT_FALSE(Saved().HasCustomInt("last_words"));
    TheGame::NewGame();
    Step();
    EXPECT_FALSE(Saved().HasCustomInt("last_words"));
}

TEST_F(TheGameTest, ATransitionFadesAndLoadsOnce) {
    heard.clear();
    Game().TransitionToScene("nowhere");
    EXPECT_TRUE(Logged("Scene don't exist: nowhere"));
    Game().TransitionToScene("test");
    // The second request comes while the first is under way and must add neither a fade nor a
    // load.
    Game().TransitionToScene("test");
    RunFor(0.9f);
    EXPECT_EQ(heard, "fade ");
    RunFor(2);
    EXPECT_EQ(heard, "fade start load ");
}

TEST_F(TheGameTest, AModesFactorsApplyToTheAuthoredRates) {
    // The authored rates are both -2, so the factors for hunger are 1.5, 0.5, 0.45 and 1. The
    // trade mode comes twice in a row: a factor applied to the last result instead of the authored
    // rate would give -0.5 the second time.
    const std::tuple<GamePattern, float, float> cases[] = {
        {GamePattern::CivilizationAchievementPattern, -3, -3},
        {GamePattern::TradeTycoonPattern, -1, -2},
        {GamePattern::TradeTycoonPattern, -1, -2},
        {GamePattern::TowerDefensePattern, -0.9f, -0.9f},
        {GamePattern::FreePattern, -2, -2},
    };
    for (const auto& [pattern, hunger, happiness] : cases) {
        Saved().SetCustomInt(kGamePatternKey, static_cast<int>(pattern));
        SaveAndLoad();
        EXPECT_FLOAT_EQ(AttributeData::Get(AttributeType::Hunger)->value_per_hour, hunger);
        EXPECT_FLOAT_EQ(AttributeData::Get(AttributeType::Happiness)->value_per_hour, happiness);
    }
}

}  // namespace
}  // namespace Marrowvale
