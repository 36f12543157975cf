#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/save/save_data.h"
#include "core/save/save_schema.h"
#include "core/save/save_system.h"
#include "platform/storage/files.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

using CurrentSave = SceneFixture;

std::string Bytes(std::string_view save) {
    return Files::Read(SaveSystem::GetPath(save));
}

/// As another copy of the game, running on the same folder, saves a game of its own.
void SaveElsewhere(const std::string& name, int day) {
    const pid_t other = fork();
    if (other == 0) {
        SaveData::NewGame(name).day = day;
        _exit(SaveData::Save() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
}

TEST_F(CurrentSave, AGameThatSomebodyElsePutUnderThisGamesNameIsKept) {
    // Two copies start new games, which take the same free name, and the other one saves first.
    SaveData::NewGame().day = 2;
    ASSERT_EQ(SaveData::file_loaded, "save_001");
    EXPECT_EQ(SaveData::NameToSaveUnder(), "save_001");
    SaveElsewhere("save_001", 9);
    const std::string theirs = Bytes("save_001");
    EXPECT_TRUE(SaveData::HoldsAnotherGame("save_001"));
    EXPECT_EQ(SaveData::NameToSaveUnder(), "save_002");
    ASSERT_TRUE(SaveData::Save(SaveData::NameToSaveUnder()));
    EXPECT_EQ(Bytes("save_001"), theirs);
    EXPECT_FALSE(SaveData::HoldsAnotherGame("save_002"));

    // A named save that a sync tool or a backup puts back as it was a day before.
    ASSERT_TRUE(SaveData::Save("damascus day2"));
    const std::string day_two = Bytes("damascus day2");
    SaveData::Get()->day = 3;
    ASSERT_TRUE(SaveData::Save());
    EXPECT_EQ(SaveData::NameToSaveUnder(), "damascus day2") << "it is this game's own, as it was left";
    Files::Replace(SaveSystem::GetPath("damascus day2"), day_two);
    Files::Replace(SaveSystem::GetPath("damascus day2 (2)"), "somebody's too");
    EXPECT_FALSE(SaveData::IsCurrentFile("damascus day2"));
    EXPECT_TRUE(SaveData::IsCurrentFile("save_002"));
    EXPECT_EQ(SaveData::NameToSaveUnder(), "damascus day2 (3)");

    // Where nothing is left to lose, the game's own name is used again.
    SaveSystem::DeleteFile("damascus day2");
    EXPECT_FALSE(SaveData::HoldsAnotherGame("damascus day2"));
    EXPECT_EQ(SaveData::NameToSaveUnder(), "damascus day2");

    // A game read from its file, which another copy then saves over.
    SaveData::Unload();
    ASSERT_TRUE(SaveData::Load("save_001"));
    EXPECT_FALSE(SaveData::HoldsAnotherGame("save_001"));
    SaveElsewhere("save_001", 10);
    EXPECT_TRUE(SaveData::HoldsAnotherGame("save_001"));
    EXPECT_EQ(SaveData::NameToSaveUnder(), "save_003");

    // Beside a name as long as a file's may be, the number takes the place of its end.
    const std::string longest(Nrbf::kLongestFileName - SaveSystem::kExtension.size(), 'x');
    ASSERT_TRUE(SaveData::Save(longest));
    Files::Replace(SaveSystem::GetPath(longest), "somebody's");
    EXPECT_TRUE(SaveData::Save(SaveData::NameToSaveUnder()));
    EXPECT_EQ(Bytes(longest), "somebody's");
}

}  // namespace
}  // namespace Marrowvale
