#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/user_folder.h"
#include "support/full_disk.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

using Storage = SceneFixture;
using testing::ElementsAre;

TEST_F(Storage, ReplacesAFileWholeOrNotAtAll) {
    const std::string folder = UserFolder::PathOf("not/there/yet");
    const std::string path = folder + "/notes";
    Files::Replace(path, "the old text");
    const std::string stamp = Files::Stamp(path);
    {
        const FullDisk disk(4);
        EXPECT_THROW(Files::Replace(path, "the new text"), Files::Error);
    }
    EXPECT_EQ(Files::Read(path), "the old text");
    EXPECT_EQ(Files::Stamp(path), stamp);
    ASSERT_EQ(Files::ListEnding(folder, "").size(), 1u);
    EXPECT_EQ(Files::ListEnding(folder, "")[0].name, "notes");

    Files::Replace(path, "the new text");
    EXPECT_EQ(Files::Read(path), "the new text");
    EXPECT_NE(Files::Stamp(path), stamp);
    EXPECT_THROW(Files::Replace(path + "/below a file", ""), Files::Error);
    EXPECT_THROW(Files::Read(folder + "/missing"), Files::Error);

    // Made read-only by the player, it stays as it is, though its folder could take a new one.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    EXPECT_THROW(Files::Replace(path, "newer still"), Files::Error);
    EXPECT_EQ(Files::Read(path), "the new text");
}

TEST_F(Storage, ReadsTheStartOfAFileOfAnySizeAndListsByEnding) {
    const std::string path = UserFolder::PathOf("big.colony");
    Files::Replace(path, "xxxxxxx");
    std::filesystem::resize_file(path, Files::kMaxSize + 10);
    EXPECT_THROW(Files::Read(path), Files::Error);
    EXPECT_EQ(Files::ReadStart(path, 5).bytes, "xxxxx");
    EXPECT_EQ(Files::ReadStart(path, 5).file_size, Files::kMaxSize + 10);
    Files::Replace(UserFolder::PathOf("small.colony"), "ab");
    EXPECT_EQ(Files::ReadStart(UserFolder::PathOf("small.colony"), 5).bytes, "ab");
    Files::Replace(UserFolder::PathOf("other.txt"), "");
    std::filesystem::create_directory(UserFolder::PathOf("folder.colony"));

    // A copy that kept the time of a clock two days ahead counts as written when it came.
    const auto now = [] {
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
    };
    const std::int64_t before = now();
    const timespec ahead{time(nullptr) + 2 * 24 * 3600, 0};
    const timespec times[2]{ahead, ahead};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    std::vector<std::string> names;
    for (const Files::Listed& file : Files::ListEnding(UserFolder::Path(), ".colony")) {
        names.push_back(file.name);
        EXPECT_GT(file.written, before - 60'000'000'000) << file.name;
        EXPECT_LE(file.written, now()) << file.name;
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("big.colony", "small.colony"));
}

// A name that comes within the clock's tick of the change before leaves the folder's stamp as it was.
TEST_F(Storage, AWatchedFolderTellsOfEveryNameThatComesOrGoes) {
    const std::string folder = UserFolder::Path();
    Files::FolderWatch watch(".colony");
    Files::Replace(UserFolder::PathOf("a.colony"), "");
    EXPECT_TRUE(watch.Changed(folder));
    EXPECT_FALSE(watch.Changed(folder));

    struct stat before {};
    ASSERT_EQ(stat(folder.c_str(), &before), 0);
    ASSERT_EQ(rename(UserFolder::PathOf("a.colony").c_str(), UserFolder::PathOf("b.colony").c_str()), 0);
    const timespec times[2]{before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    ASSERT_EQ(Files::Stamp(folder), fmt::format("{} {} {}.{}", before.st_ino, before.st_size,
                                                before.st_mtim.tv_sec, before.st_mtim.tv_nsec));
    EXPECT_TRUE(watch.Changed(folder));
    EXPECT_FALSE(watch.Changed(folder));

    const std::string other = UserFolder::PathOf("elsewhere");
    std::filesystem::create_directory(other);
    EXPECT_TRUE(watch.Changed(other));
}

TEST_F(Storage, PreferencesKeepAnyTextAndCountAsEmptyWhenDamaged) {
    const std::string awkward = "a \"b\"\\\n商队";
    Preferences::SetString("first", awkward);
    Preferences::SetString("second", "2");
    EXPECT_EQ(Preferences::GetString("first"), awkward);
    EXPECT_EQ(Preferences::GetString("third"), "");

    const std::string path = UserFolder::PathOf("preferences.txt");
    const std::string whole = Files::Read(path);
    for (const std::string& damaged : {whole.substr(0, whole.size() - 2), "\xff junk" + whole}) {
        Files::Replace(path, damaged);
        EXPECT_EQ(Preferences::GetString("first"), "");
    }
    EXPECT_TRUE(Preferences::SetString("first", "again"));
    EXPECT_EQ(Preferences::GetString("first"), "again");
}

}  // namespace
}  // namespace Marrowvale
