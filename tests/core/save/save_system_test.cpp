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

TEST_F(SaveFiles, TheLastSavedGameComesBackAfterARestart) {
    EXPECT_TRUE(SaveData::LoadLast().IsNewGame());
    EXPECT_EQ(SaveData::file_loaded, "save_001");
    EXPECT_THAT(SaveSystem::GetAllSave(), IsEmpty());

    ASSERT_TRUE(SaveData::Save("绿洲 1"));
    SaveData::Get()->day = 7;
    SaveData::Get()->SetCustomInt("GamePattern", 3);
    ASSERT_TRUE(SaveData::Save());
    EXPECT_TRUE(Logged("TradeTycoonPattern"));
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
    Files::Replace(SaveSystem::GetPath("save_002"), "unreadable, but somebody's");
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
    const DateTime saved_at = game.last_save;
    game.day = 2;

    const FullDisk disk(1000);
    for (const char* name : {"mine", "other", "not.valid", ""}) EXPECT_FALSE(SaveData::Save(name)) << name;
    EXPECT_TRUE(Logged("Error Saving Data "));
    EXPECT_EQ(game.filename, "mine");
    EXPECT_EQ(game.last_save, saved_at);
    EXPECT_EQ(SaveData::file_loaded, "mine");
    EXPECT_EQ(SaveData::GetLastSave(), "mine");
    EXPECT_THAT(SaveSystem::GetAllSave(), UnorderedElementsAre("mine"));
    EXPECT_EQ(SaveSystem::LoadFile("mine")->day, 1);
}

TEST_F(SaveFiles, AReadOnlyFolderLosesNothing) {
    constexpr uid_t kNobody = 65534;
    SaveData& game = SaveData::NewGame("mine");
    SaveData::Save();
    game.day = 2;

    const bool is_root = geteuid() == 0;  // whom no permission stops
    ASSERT_EQ(chmod(UserFolder::Path().c_str(), 0555), 0);
    if (is_root && seteuid(kNobody) != 0) GTEST_SKIP() << "there is no other user to be";
    EXPECT_FALSE(SaveData::Save("mine"));
    EXPECT_FALSE(SaveData::Save("other"));
    ASSERT_TRUE(!is_root || seteuid(0) == 0);
    ASSERT_EQ(chmod(UserFolder::Path().c_str(), 0700), 0);

    EXPECT_TRUE(Logged("Error Saving Data "));
    EXPECT_EQ(SaveData::GetLastSave(), "mine");
    EXPECT_EQ(SaveSystem::LoadFile("mine")->day, 1);
    EXPECT_TRUE(SaveData::Save());
    EXPECT_EQ(SaveSystem::LoadFile("mine")->day, 2);
}

/// Saves one day after another, each of a different size, and tells `reports` of each day as it begins.
[[noreturn]] void SaveUntilKilled(SaveData& game, int reports) {
    for (;;) {
        ++game.day;
        game.SetCustomString("diary", std::string(static_cast<std::size_t>(1 + game.day % 5) * 20'000, 'x'));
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
        const std::string staged_before = Files::Stamp(UserFolder::PathOf(".partial"));
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) SaveUntilKilled(game, reports[1]);
        close(reports[1]);

        int begun = 0;
        EXPECT_GT(read(reports[0], &begun, sizeof begun), 0);
        usleep(static_cast<useconds_t>(chance.Range(0, 6000)));
        kill(saver, SIGKILL);
        int status = 0;
        waitpid(saver, &status, 0);
        while (read(reports[0], &begun, sizeof begun) > 0) continue;
        close(reports[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "what the last kill left made a save fail";

        const std::unique_ptr<SaveData> found = SaveSystem::LoadFile("mine");
        ASSERT_TRUE(found);
        ASSERT_THAT(found->day, testing::AnyOf(begun - 1, begun));
        ASSERT_THAT(Files::List(UserFolder::Path()),
                    testing::IsSubsetOf({"mine.colony", "preferences.txt", ".partial"}));
        const std::string staged = Files::Stamp(UserFolder::PathOf(".partial"));
        caught_writing += !staged.empty() && staged != staged_before;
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

    EXPECT_FALSE(SaveSystem::LoadFile("missing"));
    EXPECT_FALSE(SaveSystem::PeekFile("cut"));
    EXPECT_FALSE(Logged("Error"));

    EXPECT_EQ(SaveData::LoadLast().day, 1);
    EXPECT_FALSE(SaveData::IsCurrentFile("cut")) << "the fresh game is not the one in the file";
    EXPECT_TRUE(Logged("Error Loading Data "));
    EXPECT_THAT(SaveSystem::GetAllSave(), UnorderedElementsAre("cut"));
    EXPECT_EQ(Files::Read(SaveSystem::GetPath("cut")), cut);
}

TEST_F(SaveFiles, ListsEachNameOnce) {
    for (const char* file :
         {"x.colony", "x.y.colony", "z.colony", "w.colony.bak", "folder.colony/v.colony"}) {
        Files::Replace(UserFolder::PathOf(file), "");
    }
    EXPECT_THAT(SaveSystem::GetAllSave(), UnorderedElementsAre("x", "z"));
}

TEST_F(SaveFiles, AHeaderIsReadFromTheStartOfTheFileAlone) {
    SaveData& game = SaveData::NewGame("long");
    game.SetCustomString("diary", std::string(400'000, 'x'));
    ASSERT_TRUE(SaveData::Save());
    const std::string whole = Bytes("long");
    Files::Replace(SaveSystem::GetPath("long"), whole.substr(0, whole.size() / 2));
    EXPECT_FALSE(SaveSystem::PeekFile("long"));

    const std::optional<SaveSystem::Header> header = SaveSystem::PeekHeader("long");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->filename, "long");
    EXPECT_EQ(header->version, game.version);
    EXPECT_EQ(header->last_save, game.last_save);

    // A file of another writer, which lays out its declaration in its own way.
    Files::Replace(SaveSystem::GetPath("foreign"), Files::Read(FixturePath("saves/foreign_writer.colony")));
    const std::unique_ptr<SaveData> foreign = SaveSystem::LoadFile("foreign");
    const std::optional<SaveSystem::Header> foreign_header = SaveSystem::PeekHeader("foreign");
    ASSERT_TRUE(foreign && foreign_header);
    EXPECT_EQ(foreign_header->filename, foreign->filename);
    EXPECT_EQ(foreign_header->version, foreign->version);
    EXPECT_EQ(foreign_header->last_save, foreign->last_save);

    std::string renamed = whole;
    renamed.replace(renamed.find("Marrowvale.SaveData"), 19, "Marrowvale.SaveDatum");
    for (const std::string& damaged :
         {""s, "rubbish"s, whole.substr(0, 40), whole.substr(0, whole.find("last_save") + 200), renamed}) {
        Files::Replace(SaveSystem::GetPath("damaged"), damaged);
        EXPECT_FALSE(SaveSystem::PeekHeader("damaged")) << damaged.size() << " bytes";
    }
    EXPECT_FALSE(SaveSystem::PeekHeader("missing"));
    EXPECT_FALSE(Logged("Error"));
}

TEST_F(SaveFiles, ThePlayersSavesAreListedTheLastWrittenFirst) {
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
    EXPECT_THAT(SaveSystem::ListPlayerSaves(), ElementsAre("new", "a", "b", "old"));
}

TEST_F(SaveFiles, ContinueTakesUpTheGameSavedLast) {
    const auto save = [](const char* name) {
        SaveData::NewGame(name).current_scene = "Colony_Bagdad";
        ASSERT_TRUE(SaveData::Save());
    };
    const auto latest = [] {
        std::string name;
        return SaveData::ReadLatest(name) ? name : "none";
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
    EXPECT_EQ(latest(), "unrecorded");

    // Newer files that cannot be played are passed over, without a word in the log.
    SaveData::NewGame("elsewhere").current_scene = "Nowhere";
    ASSERT_TRUE(SaveData::Save());
    const std::string whole = Bytes("elsewhere");
    Files::Replace(SaveSystem::GetPath("torn"), whole.substr(0, whole.size() / 2));
    Files::Replace(SaveSystem::GetPath("rubbish"), "rubbish");
    EXPECT_EQ(latest(), "unrecorded");
    EXPECT_FALSE(Logged("Error"));

    SaveSystem::DeleteFile("unrecorded");
    EXPECT_EQ(latest(), "last");
    // Only the last-used save, which the player asked for, is logged when it fails.
    Files::Replace(SaveSystem::GetPath("last"), "rubbish");
    EXPECT_EQ(latest(), "older");
    EXPECT_TRUE(Logged("Error Loading Data last.colony"));
}

TEST_F(SaveFiles, AnInvalidNameReachesNoFile) {
    for (const std::string& name :
         {""s, " \t"s, "\u3000"s, "x.y"s, "folder/v"s, "./z"s, "z.colony\0"s, "z\0"s}) {
        const std::string path = UserFolder::PathOf(name + ".colony").c_str();
        Files::Replace(path, "precious");
        EXPECT_FALSE(SaveSystem::DoesFileExist(name));
        EXPECT_FALSE(SaveSystem::SaveFile(name, SaveData()));
        SaveSystem::DeleteFile(name);
        SaveSystem::SetLastSave(name);
        EXPECT_EQ(Files::Read(path), "precious");
        EXPECT_EQ(SaveSystem::GetLastSave(), "");
    }
}

TEST_F(SaveFiles, DeletingTheLoadedSaveStartsAfresh) {
    SaveData::NewGame("first").day = 4;
    SaveData::Save();
    SaveData::Save("second");

    SaveData::Delete("first");
    EXPECT_EQ(SaveData::Get()->day, 4);
    SaveData::Delete("second");
    EXPECT_EQ(SaveData::Get()->day, 1);
    EXPECT_EQ(SaveData::file_loaded, "second");
    EXPECT_THAT(SaveSystem::GetAllSave(), IsEmpty());
}

}  // namespace
}  // namespace Marrowvale
