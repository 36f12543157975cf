/*
 * Plays through what can happen to saves on a real disk: restarts, failed or killed writes,
 * damaged and foreign files, odd names and clocks that jump. `SaveData` keeps the current game and
 * the name it was loaded or saved under, `SaveSystem` reads and writes single files, and the tests
 * compare the two with what `Files` finds in the user's folder. `Unload` followed by a load plays
 * the part of a restart. `Logged` tells whether a failure was reported, so checks that nothing was
 * logged come ahead of the step that logs.
 */
#include "core/save/save_system.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save/save_data.h"
#include "platform/math/random.h"
#include "platform/storage/files.h"
#include "support/fixtures.h"
#include "support/full_disk.h"
#include "support/local_zone.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

using namespace std::string_literals;
using SaveFiles = SceneFixture;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const std::string kSnapshot(SaveData::kSnapshotName);

std::string Bytes(std::string_view save) {
    return Files::Read(SaveSystem::GetPath(save));
}

/// The names of the player's saves, in the list's order.
std::vector<std::string> SaveNames() {
    std::vector<std::string> names;
    for (const Files::Listed& save : SaveSystem::ListPlayerSaves()) names.push_back(save.name);
    return names;
}

// The empty ending matches every name, so files that are no saves show up too.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const Files::Listed& file : Files::ListEnding(folder, "")) names.push_back(file.name);
    return names;
}

/// Sets when the file was last written, in seconds from now.
void Touch(const std::string& path, std::int64_t seconds) {
    // Sets the times of access and of writing alike. A failed `ASSERT` leaves only this function;
    // the calling test goes on.
    const timespec at{time(nullptr) + seconds, 0};
    const timespec times[2]{at, at};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST_F(SaveFiles, TheLastSavedGameComesBackAfterARestart) {
    // With nothing to load, a new game gets a name but no file.
    EXPECT_TRUE(SaveData::LoadLast().IsNewGame());
    EXPECT_EQ(SaveData::file_loaded, "save_001");
    EXPECT_THAT(SaveNames(), IsEmpty());

    ASSERT_TRUE(SaveData::Save("绿洲 1"));
    SaveData::Get()->day = 7;
    SaveData::Get()->SetCustomInt("GamePattern", 3);
    ASSERT_TRUE(SaveData::Save());
    EXPECT_TRUE(Logged("TradeTycoonPattern"));
    // Changed in memory but not saved: loading the current name returns this 8, while the file
    // still holds 7. Only `Unload` makes the next load read the file.
    SaveData::Get()->day = 8;
    EXPECT_EQ(SaveData::Load("绿洲 1")->day, 8) << "the current game is not read again";

    SaveData::Unload();
    EXPECT_FALSE(SaveData::IsLoaded());
    EXPECT_TRUE(SaveData::HasLastSave());
    EXPECT_EQ(SaveData::LoadLast().day, 7);
    EXPECT_EQ(SaveData::Get()->filename, "绿洲 1");
}

TEST_F(SaveFiles, TheSnapshotLeavesThePlayersSaveCurrent) {
    SaveData::NewGame("mine");
    SaveData::Save();
    // Not saved under "mine", so the two files differ: the player's keeps day 1 and the snapshot
    // gets day 3.
    SaveData::Get()->day = 3;
    ASSERT_TRUE(SaveData::Save(kSnapshot));

    EXPECT_EQ(SaveData::file_loaded, "mine");
    EXPECT_EQ(SaveData::Get()->filename, "mine");
    EXPECT_EQ(SaveData::GetLastSave(), "mine");
    EXPECT_EQ(SaveSystem::LoadFile("mine")->day, 1);
    EXPECT_EQ(SaveSystem::LoadFile(kSnapshot)->day, 3);
}

TEST_F(SaveFiles, ANewGameTakesTheLowestNumberThatNoFileHas) {
    for (const char* name : {"save_001", "save_003"}) {
        SaveData::NewGame(name);
        ASSERT_TRUE(SaveData::Save());
    }
    // The file cannot be read as a save but still takes up its number. With 001 and 003 in use as
    // well, the lowest free one is 004.
    Files::Replace(SaveSystem::GetPath("save_002"), "unreadable, but somebody's");
    // Kept to show that starting and saving another game leaves this file as it was.
    const std::string earlier = Files::Read(SaveSystem::GetPath("save_003"));

    SaveData::NewGame().day = 6;
    EXPECT_EQ(SaveData::file_loaded, "save_004");
    EXPECT_FALSE(SaveData::IsCurrentFile("save_004")) << "it has no file of its own yet";
    EXPECT_FALSE(SaveData::IsCurrentFile("save_003"));
    EXPECT_EQ(SaveData::GetLastSave(), "save_003") << "until it is saved";

    ASSERT_TRUE(SaveData::Save());
    EXPECT_TRUE(SaveData::IsCurrentFile("save_004"));
    EXPECT_EQ(SaveData::GetLastSave(), "save_004");
    EXPECT_EQ(Files::Read(SaveSystem::GetPath("save_003")), earlier);

    SaveData::Unload();
    EXPECT_EQ(SaveData::LoadLast().day, 6);
    // Writes the same game under two more names, so three files now hold it, and all of them count
    // as current until another game is loaded.
    ASSERT_TRUE(SaveData::Save("copy"));
    ASSERT_TRUE(SaveData::Save("second copy"));
    for (const char* name : {"save_004", "copy", "second copy"})
        EXPECT_TRUE(SaveData::IsCurrentFile(name)) << name;

    SaveData::Unload();
    ASSERT_TRUE(SaveData::Load("save_001"));
    EXPECT_TRUE(SaveData::IsCurrentFile("save_001"));
    EXPECT_FALSE(SaveData::IsCurrentFile("copy")) << "another game's now";
}

TEST_F(SaveFiles, AFailedWriteLosesNothing) {
    SaveData& game = SaveData::NewGame("mine");
    SaveData::Save();
    // A copy, taken before the failures; a save that fails must not move the time in the running
    // game.
    const DateTime saved_at = game.last_save;
    game.day = 2;

    // In force until the end of the test, so what follows is also checked on the full disk.
    const FullDisk disk(1000);
    // An existing file, a new one and two invalid names: all must fail, and none may rename the
    // running game.
    for (const char* name : {"mine", "other", "not.valid", ""}) EXPECT_FALSE(SaveData::Save(name)) << name;
    EXPECT_TRUE(Logged("Error Saving Data "));
    EXPECT_EQ(game.filename, "mine");
    EXPECT_EQ(game.last_save, saved_at);
    EXPECT_EQ(SaveData::file_loaded, "mine");
    EXPECT_EQ(SaveData::GetLastSave(), "mine");
    EXPECT_THAT(SaveNames(), ElementsAre("mine"));
    EXPECT_EQ(SaveSystem::LoadFile("mine")->day, 1);
}

TEST_F(SaveFiles, AReadOnlyFolderLosesNothing) {
    constexpr uid_t kNobody = 65534;
    SaveData& game = SaveData::NewGame("mine");
    SaveData::Save();
    game.day = 2;

    const bool is_root = geteuid() == 0;  // whom no permission stops
    // Has to come before the change of user, since the other user does not own the folder and
    // could not change its mode.
    ASSERT_EQ(chmod(UserFolder::Path().c_str(), 0555), 0);
    if (is_root && seteuid(kNobody) != 0) GTEST_SKIP() << "there is no other user to be";
    EXPECT_FALSE(SaveData::Save("mine"));
    EXPECT_FALSE(SaveData::Save("other"));
    // The way back runs in reverse: first root again, then the mode. A normal user never changed
    // identity, and the `||` spares him the call.
    ASSERT_TRUE(!is_root || seteuid(0) == 0);
    ASSERT_EQ(chmod(UserFolder::Path().c_str(), 0700), 0);

    EXPECT_TRUE(Logged("Error Saving Data "));
    EXPECT_EQ(SaveData::GetLastSave(), "mine");
    EXPECT_EQ(SaveSystem::LoadFile("mine")->day, 1);
    // The same game can be saved once the folder is writable again, so the failures left nothing
    // in the way.
    EXPECT_TRUE(SaveData::Save());
    EXPECT_EQ(SaveSystem::LoadFile("mine")->day, 2);
}

/// Saves one day after another, each of a different size, and tells `reports` of each day as it begins.
[[noreturn]] void SaveUntilKilled(SaveData& game, int reports) {
    for (;;) {
        ++game.day;
        // Day 4 writes 100,000 characters, day 5 only 20,000 and day 6 then 40,000, so successive
        // files differ in length and a mixture of two would not pass for either.
        game.SetCustomString("diary", std::string(static_cast<std::size_t>(1 + game.day % 5) * 20'000, 'x'));
        // The report goes out before the save starts, so the parent knows of each day that may
        // have reached the disk. `_exit` leaves without running the exit handlers inherited from
        // the parent, and its normal exit status tells a failed save from a kill.
        if (write(reports, &game.day, sizeof game.day) < 0 || !SaveData::Save()) _exit(EXIT_FAILURE);
    }
}

TEST_F(SaveFiles, AKillAtAnyMomentLeavesTheOldSaveOrTheNew) {
    SaveData& game = SaveData::NewGame("mine");
    SaveData::Save();
    Random chance(1);
    int caught_writing = 0;
    for (int kills = 0; kills < 200; ++kills) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        // Taken before the fork, to tell a staged file that this saver leaves from one that an
        // earlier kill left.
        const std::string staged_before = Files::Stamp(UserFolder::PathOf(".partial"));
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) SaveUntilKilled(game, reports[1]);
        // The parent must give up its own writing end, or the loop that empties the pipe below
        // would wait for ever after the child is gone.
        close(reports[1]);

        int begun = 0;
        // Blocks until the first day has begun, so the random wait of up to 6 ms counts from there
        // and not from the fork.
        EXPECT_GT(read(reports[0], &begun, sizeof begun), 0);
        usleep(static_cast<useconds_t>(chance.Range(0, 6000)));
        kill(saver, SIGKILL);
        int status = 0;
        // After this no more reports can arrive. Emptying the pipe then leaves in `begun` the last
        // day that was started.
        waitpid(saver, &status, 0);
        while (read(reports[0], &begun, sizeof begun) > 0) continue;
        close(reports[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "what the last kill left made a save fail";

        const std::unique_ptr<SaveData> found = SaveSystem::LoadFile("mine");
        ASSERT_TRUE(found);
        // If the reports were 2 and 3, the kill fell during or after the save of day 3 or just
        // before it, so the file holds 2 or 3. Anything else is a lost or a torn save.
        ASSERT_THAT(found->day, testing::AnyOf(begun - 1, begun));
        // Kills must not leave files piling up: besides the save and the preferences only the one
        // staged file may remain.
        ASSERT_THAT(FilesIn(UserFolder::Path()),
                    testing::IsSubsetOf({"mine.colony", "preferences.txt", ".partial"}));
        const std::string staged = Files::Stamp(UserFolder::PathOf(".partial"));
        // Counts the kills that left a fresh staged file behind, which means that they fell into a
        // write. The number is only reported.
        caught_writing += !staged.empty() && staged != staged_before;
        // The next child starts from this process's copy of the game, so the day has to match the
        // file again; otherwise `begun - 1` would not be the day of the old save.
        game.day = found->day;
    }
    RecordProperty("caught_writing", caught_writing);
}

TEST_F(SaveFiles, AnUnreadableSaveIsLoggedListedAndLeftAlone) {
    SaveData::NewGame("cut").day = 5;
    SaveData::Save();
    SaveData::Unload();
    const std::string cut = Files::Read(SaveSystem::GetPath("cut")).substr(0, 5000);
    Files::Replace(SaveSystem::GetPath("cut"), cut);

    // A missing file and a mere peek at a damaged one both give nothing and log nothing, while
    // loading the damaged one further down does log.
    EXPECT_FALSE(SaveSystem::LoadFile("missing"));
    EXPECT_FALSE(SaveSystem::PeekFile("cut"));
    EXPECT_FALSE(Logged("Error"));

    // Day 1 instead of the saved 5: a fresh game stands in, and the damaged file stays byte for
    // byte the same.
    EXPECT_EQ(SaveData::LoadLast().day, 1);
    EXPECT_FALSE(SaveData::IsCurrentFile("cut")) << "the fresh game is not the one in the file";
    EXPECT_TRUE(Logged("Error Loading Data "));
    EXPECT_THAT(SaveNames(), ElementsAre("cut"));
    EXPECT_EQ(Files::Read(SaveSystem::GetPath("cut")), cut);
}

// A file that no name of a save stands for could be neither loaded nor deleted from its row.
TEST_F(SaveFiles, ListsOnlyFilesThatANameStandsForAndEachCanBeDeleted) {
    // The files are empty, since the list goes by names and not by contents. One entry lies in a
    // folder that is itself named like a save.
    for (const char* file : {"x.colony", "x.y.colony", "z.bak.colony", ".colony", " .colony", "z.colony",
                             "w.colony.bak", "folder.colony/v.colony", "event_custom_effect_save.colony"}) {
        Files::Replace(UserFolder::PathOf(file), "");
    }
    // A link to an existing file is listed like the file, while one that leads nowhere is left
    // out.
    ASSERT_EQ(symlink(SaveSystem::GetPath("z").c_str(), SaveSystem::GetPath("linked").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", SaveSystem::GetPath("dangling").c_str()), 0);
    EXPECT_THAT(SaveNames(), UnorderedElementsAre("x", "z", "linked"));

    for (const std::string& name : SaveNames()) SaveSystem::DeleteFile(name);
    EXPECT_THAT(SaveNames(), IsEmpty());
    EXPECT_FALSE(SaveData::ReadLatest().game) << "nothing to continue";
}

TEST_F(SaveFiles, AHeaderIsReadFromTheStartOfTheFileAlone) {
    SaveData& game = SaveData::NewGame("long");
    // Makes the text so long that cutting the file in half falls far behind the header.
    game.SetCustomString("diary", std::string(400'000, 'x'));
    ASSERT_TRUE(SaveData::Save());
    const std::string whole = Bytes("long");
    // Half a file cannot be read as a game, yet its header still can.
    Files::Replace(SaveSystem::GetPath("long"), whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(SaveSystem::PeekFile("long"));

    const std::optional<SaveFormat::Header> header = SaveSystem::PeekHeader("long");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->filename, "long");
    EXPECT_EQ(header->version, game.version);

    // A file of another writer, which lays out its declaration in its own way.
    Files::Replace(SaveSystem::GetPath("foreign"), Files::Read(FixturePath("saves/foreign_writer.colony")));
    const std::unique_ptr<SaveData> foreign = SaveSystem::LoadFile("foreign");
    const std::optional<SaveFormat::Header> foreign_header = SaveSystem::PeekHeader("foreign");
    ASSERT_TRUE(foreign && foreign_header);
    EXPECT_EQ(foreign_header->filename, foreign->filename);
    EXPECT_EQ(foreign_header->version, foreign->version);

    std::string renamed = whole;
    renamed.replace(renamed.find("Marrowvale.SaveData"), 19, "Marrowvale.SaveDatum");
    // Nothing, no save at all, a cut within the first records, a cut before the header's values
    // are complete, and another class name: each gives no header, and none of them logs an error.
    for (const std::string& damaged :
         {""s, "rubbish"s, whole.substr(0, 40), whole.substr(0, whole.find("last_save") + 200), renamed}) {
        Files::Replace(SaveSystem::GetPath("damaged"), damaged);
        EXPECT_FALSE(SaveSystem::PeekHeader("damaged")) << damaged.size() << " bytes";
    }
    EXPECT_FALSE(SaveSystem::PeekHeader("missing"));
    EXPECT_FALSE(Logged("Error"));
}

TEST_F(SaveFiles, ThePlayersSavesAreListedTheLastWrittenFirst) {
    // The times are set by hand, in seconds, so the order of writing does not count. "a" and "b"
    // share second 20 and are sorted by name. The last three files are the newest, and none of
    // them may appear.
    const std::vector<std::pair<const char*, int>> files{
        {"b.colony", 20},   {"a.colony", 20},        {"old.colony", 10},
        {"new.colony", 30}, {"new.copy.colony", 40}, {"event_custom_effect_save.colony", 50},
        {"notes.txt", 60}};
    for (const auto& [file, second] : files) {
        const std::string path = UserFolder::PathOf(file);
        Files::Replace(path, "");
        const timespec times[2]{{second, 0}, {second, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }
    EXPECT_THAT(SaveNames(), ElementsAre("new", "a", "b", "old"));
}

TEST_F(SaveFiles, ContinueTakesUpTheGameSavedLast) {
    const auto save = [](const char* name) {
        // A game without a known scene is passed over, so each one here gets a real scene.
        SaveData::NewGame(name).current_scene = "Colony_Bagdad";
        ASSERT_TRUE(SaveData::Save());
    };
    const auto latest = [] {
        const SaveData::Latest found = SaveData::ReadLatest();
        return found.game ? found.name : "none";
    };
    EXPECT_EQ(latest(), "none");
    save("older");
    save("last");
    EXPECT_EQ(latest(), "last");

    // The player made the preferences read-only: the name is not stored, but the time in the save tells.
    ASSERT_EQ(chmod(UserFolder::PathOf("preferences.txt").c_str(), 0444), 0);
    save("unrecorded");
    EXPECT_TRUE(Logged("Preferences were not stored"));
    EXPECT_EQ(SaveData::GetLastSave(), "last");
    // The recorded name still says "last"; the newer save wins all the same.
    EXPECT_EQ(latest(), "unrecorded");

    // Newer files that cannot be played are passed over, without a word in the log.
    SaveData::NewGame("elsewhere").current_scene = "Nowhere";
    ASSERT_TRUE(SaveData::Save());
    const std::string whole = Bytes("elsewhere");
    Files::Replace(SaveSystem::GetPath("torn"), whole.substr(0, whole.size() / 2));
    Files::Replace(SaveSystem::GetPath("rubbish"), "rubbish");
    EXPECT_EQ(latest(), "unrecorded");
    // Has to be asked here, because the damaged last-used save below does log an error.
    EXPECT_FALSE(Logged("Error"));

    SaveSystem::DeleteFile("unrecorded");
    EXPECT_EQ(latest(), "last");
    // Only the last-used save, which the player asked for, is logged when it fails.
    Files::Replace(SaveSystem::GetPath("last"), "rubbish");
    EXPECT_EQ(latest(), "older");
    EXPECT_TRUE(Logged("Error Loading Data last.colony"));
}

// The clock's reading inside a save says nothing of the order: a change of zone or the end of summer time
// sets it back by hours, and a save from a machine whose clock ran ahead reads days ahead.
TEST_F(SaveFiles, ContinueAndTheListGoByWhatThisMachineSawWhateverTheClocksSaid) {
    // In seconds; a tick is 100 ns, so the two days come to 172,800 × 10,000,000 ticks.
    constexpr std::int64_t kTwoDays = 2 * 24 * 3600;
    constexpr useconds_t kPastATick = 20'000;  // longer than any file system's clock takes to move on
    const LocalZone zone("JST-9");
    SaveData ahead("ahead");
    ahead.current_scene = "Colony_Bagdad";
    ahead.last_save.ticks = DateTime::Now().ticks + kTwoDays * 10'000'000;
    ASSERT_TRUE(SaveSystem::SaveFile("ahead", ahead));
    // Now the time inside the save and that of the file both lie two days ahead, and still this
    // save has to come last.
    Touch(SaveSystem::GetPath("ahead"), kTwoDays);  // as a copy that kept its time
    // Keeps the files' times apart, so that the order does not hang on a tie.
    usleep(kPastATick);
    SaveData::NewGame("tokyo").current_scene = "Colony_Bagdad";
    ASSERT_TRUE(SaveData::Save());
    usleep(kPastATick);
    // Puts the local clock back nine hours: a game saved in the first zone at 20:00 is followed by
    // one that reads 11:00. The `ASSERT_LT` below makes sure that the later save does carry the
    // earlier reading.
    LocalZone::Set("GMT0");
    SaveData::NewGame("london").current_scene = "Colony_Bagdad";
    ASSERT_TRUE(SaveData::Save());
    ASSERT_LT(SaveSystem::LoadFile("london")->last_save, SaveSystem::LoadFile("tokyo")->last_save);

    EXPECT_THAT(SaveNames(), ElementsAre("london", "tokyo", "ahead"));
    EXPECT_EQ(SaveData::ReadLatest().name, "london");
    // Without the last-used name, as when the settings cannot be written, the files' times tell.
    ASSERT_EQ(chmod(UserFolder::PathOf("preferences.txt").c_str(), 0444), 0);
    EXPECT_EQ(SaveData::ReadLatest().name, "london");
    SaveSystem::DeleteFile("london");
    EXPECT_EQ(SaveData::ReadLatest().name, "tokyo");
}

TEST_F(SaveFiles, AnInvalidNameReachesNoFile) {
    // Blank names, the wide space among them, then names with a dot or a slash, and names that
    // hold a zero byte.
    for (const std::string& name :
         {""s, " \t"s, "\u3000"s, "x.y"s, "folder/v"s, "./z"s, "z.colony\0"s, "z\0"s}) {
        // `c_str()` ends the path at the first zero byte, as a system call would: "z.colony\0"
        // gives the file "z.colony" and "z\0" gives plain "z". The content goes exactly where a
        // name passed on unchecked would lead.
        const std::string path = UserFolder::PathOf(name + ".colony").c_str();
        Files::Replace(path, "precious");
        EXPECT_FALSE(SaveSystem::DoesFileExist(name));
        EXPECT_FALSE(SaveSystem::SaveFile(name, SaveData()));
        SaveSystem::DeleteFile(name);
        SaveSystem::SetLastSave(name);
        EXPECT_EQ(Files::Read(path), "precious");
        // No valid save was made before, so a recorded name could only be the invalid one.
        EXPECT_EQ(SaveSystem::GetLastSave(), "");
    }
}

TEST_F(SaveFiles, DeletingTheLoadedSaveStartsAfresh) {
    SaveData::NewGame("first").day = 4;
    SaveData::Save();
    // From here "second" is the loaded save, and "first" is only another file with the same game.
    SaveData::Save("second");

    // Deleting a save that is not the loaded one leaves the running game alone. Deleting the
    // loaded one starts a new game under the same name, without writing a file for it.
    SaveData::Delete("first");
    EXPECT_EQ(SaveData::Get()->day, 4);
    SaveData::Delete("second");
    EXPECT_EQ(SaveData::Get()->day, 1);
    EXPECT_EQ(SaveData::file_loaded, "second");
    EXPECT_THAT(SaveNames(), IsEmpty());
}

}  // namespace
}  // namespace Marrowvale
