/*
 * Plays the game through its own windows while something else has changed or blocked the save
 * files, then checks what is on disk and what the player is told. The tests touch the folder
 * directly, click through the pause menu, the map or the save window, and compare raw bytes, the
 * decoded day and the name of the last save. SaveData::file_loaded carries the current name from
 * step to step, so the order of clicks matters. The last test does its work in child processes,
 * because it gives up its user for good.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "core/data/city_data.h"
#include "core/save/save_data.h"
#include "core/save/save_format.h"
#include "core/save/save_system.h"
#include "interface/army/map_panel.h"
#include "interface/front/save_load_panel.h"
#include "interface/hud/pause_menu.h"
#include "platform/base/language.h"
#include "platform/storage/files.h"
#include "platform/storage/user_folder.h"
#include "play/interface/interface_playtest.h"
#include "play/support/save_labels.h"

namespace Marrowvale {
namespace {

using namespace SaveLabels;

using Seconds = std::chrono::duration<double>;

const LocalText kKeepBoth{"Keep both", "两局都保留"};
const LocalText kSaveOver{"Save over it", "覆盖保存"};
const LocalText kRaid{"Raid", "劫掠"};
const LocalText kMarch{"March", "出征"};

/// A colony whose file other programs write to: another copy of the game, a sync tool, a backup.
class Saving : public Interface {
protected:
    // Raw bytes rather than a decoded game, so that a comparison shows any change to the file at
    // all.
    static std::string Bytes(std::string_view save) { return Files::Read(SaveSystem::GetPath(save)); }

    /// Another copy of the game saves a game of its own under that name, and gives the bytes.
    static std::string SaveAnotherGame(std::string_view name, int day) {
        SaveData other{std::string(name)};
        other.day = day;
        other.current_scene = "Colony_Bagdad";
        // Written straight to the path, past the running game, as another process would do it.
        Files::Replace(SaveSystem::GetPath(name), SaveFormat::Encode(other));
        return Bytes(name);
    }

    // Returns right after the last click. The caller then waits either for the question about a
    // clash or for the start scene, depending on what the file holds by then.
    void ChooseToLeave() {
        Click(Label::Icon("bar/menu"));
        Click(kLeave);
        Click(kSaveAndLeave);
    }

    void Continue() {
        Click({"Continue", "继续游戏"});
        WaitFor({"Enter", "进入"});
        Click({"Enter", "进入"});
        WaitForScene("Colony_Bagdad");
        CloseHelp();
    }

    void AskToRaid(const CityData& city) {
        if (!MapPanel::Get()->IsVisible()) Click({"World", "地图"});
        Click(Label::Icon("cities/" + city.id).In(*MapPanel::Get()->Object().FindChild("Map")).Nth(0));
        Click(kRaid);
    }

    /// The real time that the save window takes to say that the game could not be saved.
    Seconds TimeAFailedSave() {
        // A steady clock does not jump when the system time is set. The measure takes in the click
        // and the wait for the message too, so the test allows 2.5 seconds where its name says
        // two.
        const auto start = std::chrono::steady_clock::now();
        Click(kSave);
        WaitFor(kSaveFailed);
        return std::chrono::steady_clock::now() - start;
    }
};

TEST_F(Saving, AnotherGameUnderThisOnesNameIsKeptUnlessThePlayerSavesOverIt) {
    ASSERT_EQ(SaveData::file_loaded, "save_001") << "a new game, with no file yet";
    const std::string theirs = SaveAnotherGame("save_001", 9);
    const int our_day = SaveData::Get()->day;

    ChooseToLeave();
    WaitFor(Label::Containing("“save_001” holds another game now", "“save_001”中现在是另一局游戏"));
    EXPECT_TRUE(Sees(Label::Containing("saving this one as “save_002”", "把本局存为“save_002”")));
    Shot("clash");
    Press(Key::Escape);  // takes the question back, and nothing is saved
    EXPECT_FALSE(SaveSystem::DoesFileExist("save_002"));
    EXPECT_TRUE(PauseMenu::Get()->IsVisible());

    Click(kLeave);
    Click(kSaveAndLeave);
    Click(kKeepBoth);
    WaitForScene("StartGame");
    EXPECT_EQ(Bytes("save_001"), theirs);
    EXPECT_EQ(SaveSystem::LoadFile("save_002")->day, our_day);
    EXPECT_EQ(SaveData::GetLastSave(), "save_002");

    // The game is taken up again, and a backup then puts the other game in its place.
    Continue();
    // The name chosen by keeping both is now the current one, so the next leave writes to
    // save_002.
    ASSERT_EQ(SaveData::file_loaded, "save_002");
    ChooseToLeave();
    EXPECT_FALSE(Sees(kKeepBoth)) << "its file is as it left it";
    WaitForScene("StartGame");
    Start("Colony_Bagdad");
    ASSERT_EQ(SaveData::file_loaded, "save_002");
    // The game of day 9 now lies under save_001 and save_002 alike. Both names are taken, so the
    // question has to offer save_003.
    Files::Replace(SaveSystem::GetPath("save_002"), theirs);
    ChooseToLeave();
    WaitFor(Label::Containing("saving this one as “save_003”", "把本局存为“save_003”"));
    Click(kSaveOver);
    WaitForScene("StartGame");
    EXPECT_EQ(SaveSystem::LoadFile("save_002")->day, our_day);
    EXPECT_FALSE(SaveSystem::DoesFileExist("save_003"));
}

TEST_F(Saving, TheRaidSaysUnderWhichNameTheGameIsSavedAndKeepsAnotherGameThere) {
    const CityData& basra = *CityData::Get("basra");
    AskToRaid(basra);
    EXPECT_TRUE(Sees(Label::Containing("the game is saved as “save_001”", "游戏将保存为“save_001”")));
    Click({"Stay at home", "按兵不动"});
    Press(Key::Escape);

    // The game goes on from the file that the player named, and the march writes there again.
    OpenSaves();
    TypeInto(Label::Exactly("save_001"), "damascus day2");
    Click(kSave);
    Click(kClose.In(*SaveLoadPanel::Get()));
    Press(Key::Escape);
    AskToRaid(basra);
    // The file exists since the save above, so the wording changes from "saved as" to "saved
    // over".
    EXPECT_TRUE(
        Sees(Label::Containing("the game is saved over “damascus day2”", "覆盖保存到“damascus day2”")));
    Shot("save-name");
    Click({"Stay at home", "按兵不动"});

    const std::string theirs = SaveAnotherGame("damascus day2", 9);
    Click(kRaid);
    // A name of the player's own gets a number in brackets, where save_001 was counted up to
    // save_002.
    WaitFor(
        Label::Containing("this one is saved beside it as “damascus day2 (2)”", "另存为“damascus day2 (2)”"));
    Shot("clash");
    Click(kMarch);
    WaitUntil("the march", [] { return SaveSystem::DoesFileExist("damascus day2 (2)"); });
    EXPECT_EQ(Bytes("damascus day2"), theirs);
    EXPECT_EQ(SaveData::file_loaded, "damascus day2 (2)");
    EXPECT_EQ(SaveData::GetLastSave(), "damascus day2 (2)");
}

TEST_F(Saving, ASaveThatIsALinkStaysOneAndKeepsChanging) {
    const std::filesystem::path synced = UserFolder::PathOf("synced");
    std::filesystem::create_directories(synced);
    // The link points at a file that does not exist yet. The first pass below has to create it
    // through the link, and the second has to change it there.
    std::filesystem::create_symlink(synced / "save_001.colony", SaveSystem::GetPath("save_001"));

    OpenSaves();
    std::string before;
    for (int save = 0; save < 2; ++save) {
        Click(kSave);
        WaitUntil("the save",
                  [&] { return Files::Exists(synced / "save_001.colony") && Bytes("save_001") != before; });
        // Renaming a finished file onto this path would put a plain file in the link's place, and
        // the synced copy would stop changing.
        EXPECT_TRUE(std::filesystem::is_symlink(SaveSystem::GetPath("save_001")));
        EXPECT_EQ(Files::Read(synced / "save_001.colony"), Bytes("save_001"));
        before = Bytes("save_001");
        Wait(1);
    }
    EXPECT_TRUE(Sees(Label::Exactly("save_001").In(*SaveLoadPanel::Get())));
    Shot("linked");
}

TEST_F(Saving, APipeWhereTheSaveIsStagedOrAHeldFolderIsToldWithinTwoSeconds) {
    OpenSaves();
    Click(kSave);
    const std::string saved = Bytes("save_001");
    const std::string staged = UserFolder::PathOf(".partial");

    // Opening a pipe for writing blocks until somebody reads from it, so a save that simply opened
    // this path would hang the game.
    ASSERT_EQ(mkfifo(staged.c_str(), 0600), 0);
    const Seconds pipe = TimeAFailedSave();
    EXPECT_LT(pipe.count(), 2.5);
    EXPECT_TRUE(Logged("Error Saving Data"));
    Shot("pipe");
    RecordProperty("pipe_seconds", std::to_string(pipe.count()));
    std::filesystem::remove(staged);
    // The next timing waits for the same message. If the old one were still on show, it would be
    // found at once and the measure would mean nothing.
    WaitUntil("the warning to fade", [] { return !Sees(kSaveFailed); });

    // Another program holds the lock that two running games take turns with.
    const int folder = open(UserFolder::Path().c_str(), O_RDONLY | O_DIRECTORY);
    // The lock belongs to this opening of the folder, so it also shuts out the game in the same
    // process, which opens the folder for itself. Closing the descriptor gives it up.
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    const Seconds held = TimeAFailedSave();
    EXPECT_LT(held.count(), 2.5);
    RecordProperty("held_seconds", std::to_string(held.count()));
    close(folder);
    EXPECT_TRUE(Logged("another program holds its folder"));
    // Neither failed attempt may have touched the last good save.
    EXPECT_EQ(Bytes("save_001"), saved);
    WaitUntil("the warning to fade", [] { return !Sees(kSaveFailed); });

    Click(kSave);
    WaitUntil("the save", [&] { return Bytes("save_001") != saved; });
    EXPECT_FALSE(Sees(kSaveFailed));
}

class Homeless : public Playtest {};

// Saves under the current folder would seem lost once the game is started from another, and a home that may
// not be written would fail every save.
TEST_F(Homeless, TheMenuSaysThatNothingCanBeSavedWithoutAFolderForIt) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can be a user whom the system does not know";
    for (const char* home : {"home", "/"}) {
        // A process that has dropped from root to another user cannot go back, and the folder and
        // environment change with it. Each home therefore gets a child of its own.
        const pid_t child = fork();
        if (child == 0) {
            bool told = false;
            try {
                constexpr uid_t kStranger = 0x7ff0'0000;
                // Asked for before SetPath changes it below, since the emptiness check needs the
                // old folder.
                const std::string here = UserFolder::Path();
                std::filesystem::create_directories(here);
                // Open to everyone, so that the stranger could write here. If it stays empty, the
                // game held back and was not merely refused. The explicit chmod also gets round
                // the umask.
                chmod(here.c_str(), 0777);
                if (chdir(here.c_str()) != 0 || setuid(kStranger) != 0) _exit(EXIT_FAILURE);
                setenv("HOME", home, 1);
                unsetenv("XDG_DATA_HOME");
                UserFolder::SetPath("");
                Start();
                Press(Key::Escape);  // the intro
                told = Sees(Label::Containing("Nothing can be saved", "游戏无法保存")) &&
                       std::filesystem::is_empty(here);
            } catch (...) {
            }
            // The child must not return into the test runner, which would go on to run and report
            // the tests a second time. An exception leaves told false and so counts as a failure.
            _exit(told ? EXIT_SUCCESS : EXIT_FAILURE);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child killed by a signal has no exit status, so the way it ended is tested first.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) << "with HOME at " << home;
    }
}

}  // namespace
}  // namespace Marrowvale
