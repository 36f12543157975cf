#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "core/save/save_data.h"
#include "core/save/save_format.h"
#include "core/save/save_system.h"
#include "interface/front/save_load_panel.h"
#include "platform/base/language.h"
#include "platform/input/screen.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/user_folder.h"
#include "platform/ui/widget.h"
#include "play/support/playtest.h"
#include "play/support/save_labels.h"

namespace Marrowvale {
namespace {

using namespace SaveLabels;

const LocalText kDelete{"Delete", "删除"};
const LocalText kLostName{
    "Saved, but the settings file cannot be written. Continue takes up the newest save.",
    "已保存，但无法写入设置文件。“继续游戏”将读取最新的存档。"};

class SaveWindow : public Playtest {
protected:
    /// "game_0001" to "game_N", copies of the game in play, each written a minute after the one before.
    static void WriteSaves(int count, std::string_view digits = "{:03}") {
        ASSERT_TRUE(SaveData::Save("model"));
        const std::string bytes = Files::Read(SaveSystem::GetPath("model"));
        SaveSystem::DeleteFile("model");
        const std::unique_ptr<SaveData> game = SaveFormat::Decode(bytes);
        const DateTime now = DateTime::Now();
        constexpr std::int64_t kTicksAMinute = 600'000'000;
        for (int i = 1; i <= count; ++i) {
            const std::string name = Name(i, digits);
            if (count <= 100) {
                game->filename = name;
                game->last_save.ticks = now.ticks - (count - i) * kTicksAMinute;
                ASSERT_TRUE(SaveSystem::SaveFile(name, *game));
            } else {
                std::ofstream(SaveSystem::GetPath(name)) << bytes;  // as quick as a copy
            }
            Touch(SaveSystem::GetPath(name), i - count);
        }
    }

    static std::string Name(int number, std::string_view digits = "{:03}") {
        return "game_" + fmt::format(fmt::runtime(digits), number);
    }

    /// Sets when the file was last written: `minutes` from now.
    static void Touch(const std::string& path, int minutes) {
        const timespec at{time(nullptr) + 60 * minutes, 0};
        const timespec times[2]{at, at};
        ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    static Rect ListRect() { return Widget::Of(*SaveLoadPanel::Get()->lines_content).ScreenRect(); }

    /// Whether a row shows the save within the list's view, without scrolling.
    static bool InView(const std::string& name) {
        Widget& list = Widget::Of(*SaveLoadPanel::Get()->lines_content);
        list.Refresh();
        const Rect view = list.InnerScreenRect();
        for (Widget* widget : Label::Exactly(name).Find()) {
            const Rect row = widget->ScreenRect();
            if (widget->IsShown() && row.min.y >= view.min.y - 1 && row.max.y <= view.max.y + 1) return true;
        }
        return false;
    }
};

TEST_F(SaveWindow, SixtySavesAreEachReachedByTheWheelAndTheLastIsLoaded) {
    constexpr int kSaves = 60;
    Start("Colony_Bagdad");
    WriteSaves(kSaves);
    OpenSaves();
    WaitFor(Label::Exactly(Name(kSaves)));
    Shot("sixty saves");
    EXPECT_FALSE(InView(Name(1))) << "the newest come first";

    std::vector<bool> shown(kSaves + 1);
    MoveMouse(ListRect().Center());
    for (int notch = 0; notch < 200 && !shown[1]; ++notch) {
        for (int i = 1; i <= kSaves; ++i)
            if (InView(Name(i))) shown[static_cast<std::size_t>(i)] = true;
        TurnWheel(-1);
        WaitFrames(2);
    }
    for (int i = 1; i <= kSaves; ++i) EXPECT_TRUE(shown[static_cast<std::size_t>(i)]) << Name(i);
    Shot("sixty saves, scrolled to the last");

    Click(Label(kLoad).Beside(Label::Exactly(Name(1))));
    Click(kConfirm);
    WaitUntil("the oldest to load", [] { return SaveData::file_loaded == Name(1); });
}

TEST_F(SaveWindow, ASaveFarDownTheListIsFoundAsAPlayerLooksForIt) {
    Start("Colony_Bagdad");
    WriteSaves(60);
    OpenSaves();
    WaitFor(Label::Exactly(Name(60)));
    ASSERT_FALSE(Sees(Label::Exactly(Name(1)))) << "only the rows in view are made";

    Click(Label(kDelete).Beside(Label::Exactly(Name(1))));
    Click(kConfirm);
    WaitUntil(
        "its row to go", [] { return !Sees(Label::Exactly(Name(1))); }, 1.5f);
    EXPECT_FALSE(SaveSystem::DoesFileExist(Name(1)));

    // Opened again, the list is back at its start, and the player reads down from there.
    WaitUntil("the question to go", [] { return !SaveLoadPanel::Get()->question->Object().IsActive(); });
    Click(kClose.In(*SaveLoadPanel::Get()));
    Click({"Save game", "保存游戏"});
    WaitFor(Label::Exactly(Name(60)));
    EXPECT_TRUE(InView(Name(60)));
    Click(Label(kLoad).Beside(Label::Exactly(Name(30))));
    Click(kConfirm);
    WaitUntil("a save from the middle to load", [] { return SaveData::file_loaded == Name(30); });
}

TEST_F(SaveWindow, TwoThousandSavesAreReachedByTouchAndTheLastIsDeleted) {
    constexpr int kSaves = 2000;
    constexpr std::string_view kDigits = "{:04}";
    Start("Colony_Bagdad");
    WriteSaves(kSaves, kDigits);
    OpenSaves();
    WaitFor(Label::Exactly(Name(kSaves, kDigits)));

    // A finger drags the list itself, and then its bar from the top to the bottom.
    const Rect list = ListRect();
    Swipe({list.Center().x, list.min.y + 60}, {list.Center().x, list.max.y - 60});
    Wait(1);
    EXPECT_FALSE(InView(Name(kSaves, kDigits))) << "the list moved on";
    const float bar = list.max.x - 6;
    Swipe({bar, list.max.y - 30}, {bar, list.min.y - 200});
    WaitUntil(
        "the oldest save in view", [] { return InView(Name(1, kDigits)); }, 3);
    Shot("two thousand saves, scrolled to the last");

    Tap(Label(kDelete).Beside(Label::Exactly(Name(1, kDigits))));
    Tap(kConfirm);
    WaitUntil(
        "its row to go", [&] { return !Sees(Label::Exactly(Name(1, kDigits))); }, 1.5f);
    EXPECT_FALSE(SaveSystem::DoesFileExist(Name(1, kDigits)));
    EXPECT_TRUE(Sees(Label::Exactly(Name(2, kDigits))));
    EXPECT_EQ(SaveSystem::ListPlayerSaves().size(), kSaves - 1);
}

TEST_F(SaveWindow, AFolderFullOfStrayFilesStillAnswers) {
    constexpr int kStrays = 20'000;
    Start("Colony_Bagdad");
    // Other things that the player keeps there, and files named as saves that hold none.
    for (int i = 0; i < kStrays; ++i) {
        const char* pattern = i % 2 ? "notes_{}.txt" : "stray_{}.colony";
        const std::string path = UserFolder::PathOf(fmt::format(fmt::runtime(pattern), i));
        std::ofstream(path) << "x";
        Touch(path, -120);
    }
    WriteSaves(60);
    OpenSaves();
    WaitFor(Label::Exactly(Name(60)));
    Wait(2.5f);  // through two more listings of the folder
    Shot("saves among stray files");
    EXPECT_EQ(SaveSystem::ListPlayerSaves().size(), 60 + kStrays / 2);

    Click(Label(kDelete).Beside(Label::Exactly(Name(60))));
    Click(kConfirm);
    WaitUntil(
        "its row to go", [] { return !Sees(Label::Exactly(Name(60))); }, 1.5f);
    EXPECT_TRUE(Sees(Label::Exactly(Name(59))));
}

// A row is as tall as any other, whatever its file holds or is called, and a file that no save's name stands
// for has none.
TEST_F(SaveWindow, EachRowShowsAShortTextWhateverTheFileHolds) {
    Start("Colony_Bagdad");
    WriteSaves(3);
    const std::string name = std::string(30, 'W') + "的存档的存档的存档的存档的存档的存档的存档";
    const std::unique_ptr<SaveData> odd = SaveFormat::Decode(Files::Read(SaveSystem::GetPath(Name(3))));
    odd->version = std::string(1 << 20, 'W');
    ASSERT_TRUE(SaveSystem::SaveFile(name, *odd));
    odd->version = "存档的存档的存档的存档的存档";
    ASSERT_TRUE(
        SaveSystem::SaveFile("的存档的存档的存档的存档的存档的存档的存档的存档的存档的存档的存档", *odd));
    for (const char* file : {"game_001.bak.colony", ".colony"})
        Files::Replace(UserFolder::PathOf(file), Files::Read(SaveSystem::GetPath(Name(1))));
    OpenSaves();
    const Label shown = Label::Containing(name.substr(0, 8));
    WaitFor(shown);
    Shot("long texts in a save");

    const auto row_height = [](const Label& title) {
        return title.Find().at(0)->Object().Parent()->GetComponent<Widget>()->ScreenRect().Size().y;
    };
    EXPECT_EQ(row_height(shown), row_height(Label::Exactly(Name(1))));
    EXPECT_TRUE(Sees(Label::Containing("WWW…").Beside(shown)));
    EXPECT_TRUE(InView(Name(1)));
    EXPECT_FALSE(Sees(Label("Unreadable", "无法读取"))) << "no row for what no name stands for";
}

// Another program may write two saves within one tick of the folder's clock, so that the second leaves the
// folder's time as the first left it. The folder here reads a time ahead, as it would just after a change.
TEST_F(SaveWindow, ASaveThatComesWithinTheFoldersTickStillShows) {
    Start("Colony_Bagdad");
    WriteSaves(3);
    OpenSaves();
    WaitFor(Label::Exactly(Name(3)));
    const std::string folder = UserFolder::Path();
    const auto set_folder_time = [&](const timespec& at) {
        const timespec times[2]{at, at};
        ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    };
    const timespec tick{time(nullptr) + 30, 0};

    std::ofstream(SaveSystem::GetPath("first")) << Files::Read(SaveSystem::GetPath(Name(3)));
    set_folder_time(tick);
    WaitFor(Label::Exactly("first"), 1.5f);
    const std::string stamp = Files::Stamp(folder);
    std::rename(SaveSystem::GetPath(Name(1)).c_str(), SaveSystem::GetPath("again").c_str());
    set_folder_time(tick);
    ASSERT_EQ(Files::Stamp(folder), stamp) << "the folder looks as it did";
    WaitFor(Label::Exactly("again"), 1.5f);
    EXPECT_FALSE(Sees(Label::Exactly(Name(1))));
}

TEST_F(SaveWindow, UnwritableSettingsAreToldAndContinueStillTakesUpTheLastSave) {
    Start("Colony_Bagdad");
    SaveGame();
    ASSERT_EQ(chmod(UserFolder::PathOf("preferences.txt").c_str(), 0444), 0);
    OpenSaves();
    TypeInto(Label::Exactly("save_001"), "unrecorded");
    Click(kSave);
    WaitFor(kLostName);
    Shot("settings that cannot be written");
    EXPECT_TRUE(Logged("Preferences were not stored"));
    EXPECT_TRUE(SaveSystem::DoesFileExist("unrecorded"));
    EXPECT_EQ(SaveData::GetLastSave(), "save_001");

    // A save on the way out is told of on the menu, where the colony's banner cannot be seen.
    Click(kClose.In(*SaveLoadPanel::Get()));
    Click({"Leave the colony", "离开聚落"});
    Click({"Save and leave", "保存并离开"});
    WaitForScene("StartGame");
    WaitFor(kLostName);
    Shot("settings that cannot be written, on the menu");

    Start();
    Press(Key::Escape);  // the intro, where the build has baked one
    Click(kContinue);
    WaitFor({"Enter", "进入"});
    Click({"Enter", "进入"});
    WaitForScene("Colony_Bagdad");
    EXPECT_EQ(SaveData::file_loaded, "unrecorded");
}

}  // namespace
}  // namespace Marrowvale
