#include <gmock/gmock.h>
#include <sys/stat.h>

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
    EXPECT_THAT(Files::List(folder), ElementsAre("notes"));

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
    EXPECT_EQ(Files::ReadStart(path, 5), "xxxxx");
    Files::Replace(UserFolder::PathOf("small.colony"), "ab");
    EXPECT_EQ(Files::ReadStart(UserFolder::PathOf("small.colony"), 5), "ab");
    Files::Replace(UserFolder::PathOf("other.txt"), "");
    std::filesystem::create_directory(UserFolder::PathOf("folder.colony"));

    std::vector<std::string> names;
    for (const Files::Listed& file : Files::ListEnding(UserFolder::Path(), ".colony")) {
        names.push_back(file.name);
        EXPECT_GT(file.written, 0);
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("big.colony", "small.colony"));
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
