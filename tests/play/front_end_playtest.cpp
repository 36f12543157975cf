/*
 * Plays the game from its start menu, windows, keys and gestures, and checks what the player sees
 * against the save files on disk and the state behind SaveData, TheGame, ArmyManager and
 * Inventory. Tests begin at the start menu or straight in a colony scene, then save, leave,
 * continue or start anew, and compare file bytes or the game that comes up. The fixture's helpers
 * carry the shared path: mode, city, loading screen, help window, play, and back out through the
 * pause menu. Steps build on the screen and the files that earlier steps left behind, so their
 * order matters; a second Start within a test stands for a relaunch over the same saves.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "army/map/army_manager.h"
#include "core/data/city_data.h"
#include "core/data/item_data.h"
#include "core/game/pattern_manager.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/save_format.h"
#include "core/save/save_system.h"
#include "core/services/the_camera.h"
#include "interface/front/choose_start_city_panel.h"
#include "interface/front/paged_panels.h"
#include "interface/front/save_load_panel.h"
#include "interface/front/setting_panel.h"
#include "interface/front/start_menu_panel.h"
#include "interface/hud/pause_menu.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/language.h"
#include "platform/input/screen.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/storage/user_folder.h"
#include "platform/ui/widget.h"
#include "play/support/playtest.h"
#include "play/support/save_labels.h"
#include "support/full_disk.h"
#include "support/local_zone.h"
#include "world/economy/inventory.h"

namespace Marrowvale {
namespace {

using namespace SaveLabels;

// Doubles as the sign that the question on leaving is open: tests click it to abandon the game, or
// look for it to see whether the question was taken back.
const LocalText kLeaveUnsaved{"Leave without saving", "不保存，直接离开"};
// Shown both before an overwrite and before a delete, so its absence tells that either question is
// closed.
const LocalText kAreYouSure{"Are you sure?", "请确认"};
// The answer that backs out of overwriting, deleting or loading. The checks after it expect files
// and running game to be as they were.
const LocalText kKeep{"Keep it", "保留"};

// The helpers hold no state of their own. They take up the screen the previous step left open, and
// what carries over between them lies in the game's static state and its save files.
class FrontEnd : public Playtest {
protected:
    // Start without a scene name leads to the start menu, while Start with one goes straight into
    // that colony.
    void StartAtMenu() {
        Start();
        Press(Key::Escape);  // the intro, where the build has baked one
    }

    // The loading screen waits for the player: once its button shows, the scene is still
    // StartGame, and the click is what brings the colony. New games and Continue both pass through
    // here.
    void EnterThroughLoadingScreen(std::string_view scene) {
        WaitFor({"Enter", "进入"});
        EXPECT_EQ(Scene::Name(), "StartGame");
        Click({"Enter", "进入"});
        WaitForScene(scene);
    }

    // Starts from the menu and ends in play with the help closed. The two arguments must match, as
    // "damascus" does with "Colony_Damascus", or the wait for the scene cannot succeed.
    void Found(std::string_view city = "bagdad", std::string_view scene = "Colony_Bagdad") {
        Click({"New game", "新游戏"});
        Click(Label::Icon("modes/free"));
        // Nth(0) settles on the first match, should the icon be on screen more than once.
        Click(Label::Icon(fmt::format("cities/{}", city)).Nth(0));
        Click({"Settle here", "在此定居"});
        EnterThroughLoadingScreen(scene);
        // The help opens by itself in a new settlement, so it has to be awaited before it can be
        // closed.
        WaitFor({"A new settlement", "新的家园"});
        CloseHelp();
    }

    // Works with the pause menu open or closed, and `how` is the answer to the question on
    // leaving. It waits for the start menu, so it does not suit a save that fails, since that
    // keeps the player in the colony.
    void Leave(const LocalText& how) {
        if (!PauseMenu::Get()->IsVisible()) Click(Label::Icon("bar/menu"));
        Click(kLeave);
        Click(how);
        WaitForScene("StartGame");
    }

    // Gives the whole file, so that comparing two results shows whether even one byte of a save
    // has changed.
    static std::string Bytes(std::string_view save) { return Files::Read(SaveSystem::GetPath(save)); }
    // Counts what the running game holds, which may differ from what its file holds until the next
    // save.
    static int Wood() { return Inventory::GetGlobal()->CountItem(ItemData::Get("wood")); }
    static int Silk() { return Inventory::GetGlobal()->CountItem(ItemData::Get("silk")); }
};

// Follows one game from a menu without saves, through naming, leaving and quitting, to a second
// start where Continue must bring back its name, hour, city, mode and camera.
TEST_F(FrontEnd, NewGameIsSavedAndContinuedAfterARelaunch) {
    StartAtMenu();
    EXPECT_FALSE(Sees(kContinue));
    Shot("menu");
    Click({"New game", "新游戏"});
    Shot("modes");
    ArmyManager::AddLoots(ItemData::Get("silk"), 5);  // left over from another game
    Click({"Trade tycoon", "贸易大亨"});
    // The loot list is static and could pass from one game into the next. Choosing the mode must
    // already have emptied it, before any city is picked.
    EXPECT_TRUE(ArmyManager::loots.empty());
    // Two cities are clicked in turn to show that the later choice counts: the scene awaited below
    // is that of Damascus.
    Click({"Cairo", "开罗"});
    Click({"Damascus", "大马士革"});
    Shot("cities");
    Click({"Settle here", "在此定居"});
    Wait(2.2f);
    Shot("loading");
    EnterThroughLoadingScreen("Colony_Damascus");
    EXPECT_EQ(PatternManager::Current(), GamePattern::TradeTycoonPattern);

    WaitFor({"A new settlement", "新的家园"});
    Shot("help");
    CloseHelp();
    // Moves the camera off its opening view, so that finding the same view after the relaunch
    // means it was restored. The wait lets it come to rest before the position is noted.
    Hold(Key::D, 0.5f);
    Wait(1);
    const Vector3 view = TheCamera::Get()->Position();
    OpenSaves();
    const float hour = SaveData::Get()->day_time;
    EXPECT_GT(hour, 6);
    TypeInto(Label::Exactly("save_001"), "orchard");
    Click(kSave);
    // Load buttons stand beside saved games, so one appearing shows that the list has taken up the
    // new file.
    WaitFor(kLoad);
    Shot("saves");
    Click(kClose.In(*SaveLoadPanel::Get()));
    Click(kLeave);
    Shot("pause");
    Click(kSaveAndLeave);
    WaitForScene("StartGame");
    Click({"Quit", "退出"});
    EXPECT_TRUE(Application::IsQuitting());

    StartAtMenu();
    ArmyManager::AddLoots(ItemData::Get("silk"), 5);
    Click(kContinue);
    // Continue has to drop leftover loot as well, and does so at the click, before the colony is
    // entered.
    EXPECT_TRUE(ArmyManager::loots.empty());
    EnterThroughLoadingScreen("Colony_Damascus");
    Wait(1);
    EXPECT_EQ(SaveData::file_loaded, "orchard");
    EXPECT_NEAR(SaveData::Get()->day_time, hour, 0.1f);
    EXPECT_EQ(ArmyManager::originCity, CityData::Get("damascus"));
    EXPECT_EQ(PatternManager::Current(), GamePattern::TradeTycoonPattern);
    EXPECT_LT(Distance(TheCamera::Get()->Position(), view), 0.5f);

    CloseHelp();
    Click({"Home", "主城"});
    EXPECT_LT(Distance(TheCamera::Get()->GetTargetPos(), {101.11f, 0, 170}), 0.1f);
}

// Three games in a row show how names are given out: the first takes save_001, the second is
// offered save_002, and the third, abandoned, leaves no save_003 behind.
TEST_F(FrontEnd, EachNewGameKeepsToAFileOfItsOwn) {
    StartAtMenu();
    Found();
    OpenSaves();
    EXPECT_TRUE(Sees(Label::Exactly("save_001")));
    Click(kClose.In(*SaveLoadPanel::Get()));
    Leave(kSaveAndLeave);
    const std::string first = Bytes("save_001");

    Found();
    OpenSaves();
    WaitFor(Label::Exactly("save_002"));
    Shot("proposal");
    Click(kClose.In(*SaveLoadPanel::Get()));
    Leave(kSaveAndLeave);
    EXPECT_EQ(Bytes("save_001"), first);
    EXPECT_TRUE(SaveSystem::DoesFileExist("save_002"));
    EXPECT_EQ(SaveData::GetLastSave(), "save_002");

    // A different city from the first two, so that landing in Bagdad below shows Continue took
    // save_002 and not the abandoned game.
    Found("damascus", "Colony_Damascus");
    Leave(kLeaveUnsaved);
    EXPECT_EQ(SaveData::GetLastSave(), "save_002") << "only a save moves the last-used name";
    EXPECT_FALSE(SaveSystem::DoesFileExist("save_003"));
    Click(kContinue);
    EnterThroughLoadingScreen("Colony_Bagdad");
    EXPECT_EQ(SaveData::file_loaded, "save_002");
    EXPECT_EQ(ArmyManager::originCity, CityData::Get("bagdad"));
    EXPECT_EQ(SaveData::Get()->start_city_id, "bagdad");
}

// Continue takes up the game as its file holds it, not as it was abandoned, and a later save writes that.
TEST_F(FrontEnd, WhatWasLeftUnsavedDoesNotComeBack) {
    StartAtMenu();
    Found();
    SaveGame();
    Click({"Debug", "调试"});
    TypeInto({"Item id", "物品代号"}, "silk");
    TypeInto({"Count", "数量"}, "40");
    Click({"Add", "添加"});
    // Stops the test here if the silk was not added, since finding none later would then prove
    // nothing.
    ASSERT_EQ(Silk(), 40);
    Press(Key::Escape);
    Leave(kLeaveUnsaved);

    Click(kContinue);
    EnterThroughLoadingScreen("Colony_Bagdad");
    EXPECT_EQ(Silk(), 0);
    SaveGame();
    // Reads the file afresh, because the count in the running game would not show silk that had
    // slipped into the saved data alone.
    EXPECT_EQ(SaveSystem::LoadFile("save_001")->GetGlobalInventory().GetQuantity("silk"), 0);
}

// The last-used name points at orchard, whose file is deleted, so Continue has to fall back on
// save_001. Loading it must not move the last-used name.
TEST_F(FrontEnd, ContinueTakesUpTheLatestSaveThatIsLeft) {
    StartAtMenu();
    Found();
    SaveGame();
    OpenSaves();
    TypeInto(Label::Exactly("save_001"), "orchard");
    Click(kSave);
    Click(Label("Delete", "删除").Beside(Label::Exactly("orchard")));
    Click(kConfirm);
    // Waits for the file and the question both to be gone, since the next click needs the window
    // beneath the question.
    WaitUntil("it to go", [] { return !SaveSystem::DoesFileExist("orchard") && !Sees(kAreYouSure); });
    Click(kClose.In(*SaveLoadPanel::Get()));
    Leave(kLeaveUnsaved);

    Click(kContinue);
    EnterThroughLoadingScreen("Colony_Bagdad");
    EXPECT_EQ(SaveData::file_loaded, "save_001");
    EXPECT_EQ(SaveData::GetLastSave(), "orchard") << "only a save moves the last-used name";
}

// Saving asks first when the name belongs to another game's file. Once the running game has been
// saved as save_001 and as orchard, neither name asks any more.
TEST_F(FrontEnd, TheSaveWindowAsksBeforeAGameIsLost) {
    Start("Colony_Bagdad");
    OpenSaves();
    Click(kSave);
    WaitFor(Label::Exactly("save_001"));
    Click(kSave);
    EXPECT_FALSE(Sees(kAreYouSure)) << "its own file holds no other game";
    // A copy put there from outside the running game must still count as another game, though its
    // bytes are those of save_001.
    Files::Replace(SaveSystem::GetPath("orchard"), Bytes("save_001"));
    const std::string orchard = Bytes("orchard");

    TypeInto(Label::Exactly("save_001"), "orchard");
    Click(kSave);
    WaitFor(kAreYouSure);
    Shot("overwrite");
    Click(kKeep);
    EXPECT_EQ(Bytes("orchard"), orchard);
    EXPECT_EQ(SaveData::file_loaded, "save_001");
    Click(kSave);
    Click(kConfirm);
    WaitUntil("the save", [] { return SaveData::file_loaded == "orchard"; });
    // A save records the time it was made, so differing bytes show that the file was really
    // written.
    EXPECT_NE(Bytes("orchard"), orchard);
    for (const char* name : {"save_001", "orchard"}) {
        // The name field is found by the text now in it, which is file_loaded. The first pass
        // turns orchard into save_001 and the second turns it back, so the loop ends on orchard
        // and save_001 can be deleted below.
        TypeInto(Label::Exactly(SaveData::file_loaded), name);
        Click(kSave);
        EXPECT_FALSE(Sees(kAreYouSure)) << name << " holds this game too";
    }

    Click(Label("Delete", "删除").Beside(Label::Exactly("save_001")));
    WaitFor(kAreYouSure);
    Shot("delete");
    Click(kKeep);
    // Gives a deletion that came late, despite the refusal, time to show itself.
    Wait(1.2f);
    EXPECT_TRUE(SaveSystem::DoesFileExist("save_001"));
    Click(Label("Delete", "删除").Beside(Label::Exactly("save_001")));
    Press(Key::Escape);  // takes back the question
    Wait(0.3f);
    EXPECT_FALSE(Sees(kAreYouSure));
    EXPECT_TRUE(SaveLoadPanel::Get()->IsVisible());
    Click(Label("Delete", "删除").Beside(Label::Exactly("save_001")));
    Click(kConfirm);
    WaitUntil("its row to go", [] { return !Sees(Label::Exactly("save_001")); });
    EXPECT_FALSE(SaveSystem::DoesFileExist("save_001"));

    // The story keeps a save of its own, which the list hides and the story writes over.
    for (const char* name : {"event_custom_effect_save", "my_event_custom_effect_save"}) {
        // The second name merely ends in the reserved one, and is refused as well.
        TypeInto(Label::Exactly(SaveData::file_loaded), name);
        Click(kSave);
        WaitFor(
            {"That name belongs to the game itself. Choose another.", "此名称为游戏保留，请换一个名称。"});
        Shot("kept name");
        EXPECT_FALSE(SaveSystem::DoesFileExist(name));
        // Puts the last good name back, because the next pass looks for the field by file_loaded.
        TypeInto(Label::Exactly(name), SaveData::file_loaded);
    }
    EXPECT_EQ(SaveData::GetLastSave(), "orchard");
}

TEST_F(FrontEnd, CameraAnswersKeysMouseAndFingers) {
    Start("Colony_Bagdad");
    const TheCamera& camera = *TheCamera::Get();
    // A gesture counts as answered if the camera stands more than 1 away from where it was, 0.6
    // seconds after the gesture ends. Turning and zooming are judged by position too, not by angle
    // or height.
    const auto moves = [&](const std::function<void()>& gesture) {
        const Vector3 before = camera.Position();
        gesture();
        Wait(0.6f);
        return Distance(before, camera.Position()) > 1;
    };
    MoveMouse(Screen::Size() / 2);
    EXPECT_TRUE(moves([&] { Hold(Key::W, 0.4f); }));
    EXPECT_TRUE(moves([&] { Hold(Key::Q, 0.4f); }));
    EXPECT_TRUE(moves([&] { TurnWheel(-3); }));
    EXPECT_TRUE(moves([&] { TwoFingerPan({200, 0}); }));
    EXPECT_TRUE(moves([&] { Pinch(1.6f); }));
    EXPECT_TRUE(moves([&] { Twist(40); }));
}

TEST_F(FrontEnd, FailedSaveLosesNothing) {
    Start("Colony_Bagdad");
    OpenSaves();
    Click(kSave);
    const std::string before = Bytes("save_001");
    {
        // The disk is full for as long as this object lives, so the closing brace ends the
        // shortage before the file is compared.
        const FullDisk full;
        Click(kSave);
        WaitFor(kSaveFailed);
        Click(kClose.In(*SaveLoadPanel::Get()));
        // The first warning must be gone, or the next wait for the same text would be met by it
        // and not by the second failure.
        WaitUntil("the warning to fade", [] { return !Sees(kSaveFailed); });
        Click(kLeave);
        Click(kSaveAndLeave);
        WaitFor(kSaveFailed);
        EXPECT_EQ(Scene::Name(), "Colony_Bagdad");
        EXPECT_TRUE(Logged("Error Saving Data"));

        // The question on leaving is still open after the failed save, so the other answer can be
        // clicked without asking again.
        Click(kLeaveUnsaved);
        WaitForScene("StartGame");
    }
    EXPECT_EQ(Bytes("save_001"), before);
}

TEST_F(FrontEnd, SavesGoByTheirFilesAndABrokenOneHarmsNothing) {
    Start("Colony_Bagdad");
    OpenSaves();
    Click(kSave);
    const std::string whole = Bytes("save_001");
    Files::Replace(SaveSystem::GetPath("copy"), whole);
    // Half a file stands for a save whose writing was cut short.
    Files::Replace(SaveSystem::GetPath("torn"), whole.substr(0, whole.size() / 2));
    Files::Replace(SaveSystem::GetPath(SaveData::kSnapshotName), whole);
    // A file that stands for millions of empty slots, as a hand or an older build might have left it.
    const std::unique_ptr<SaveData> bloated = SaveFormat::Decode(whole);
    // Unlike the torn file, this one is encoded in full and is refused for what it would unpack
    // to: two million entries.
    bloated->item_equips.resize(2'000'000);
    const std::string swollen = SaveFormat::Encode(*bloated);
    Files::Replace(SaveSystem::GetPath("swollen"), swollen);
    // Kept to compare addresses: after a refused load, the very same object must still be in play,
    // not an equal one read again.
    const SaveData* running = SaveData::Get();

    WaitFor(Label::Exactly("torn"));
    EXPECT_FALSE(Sees(Label::Exactly(std::string(SaveData::kSnapshotName))));
    for (const char* broken : {"swollen", "torn"}) {
        Click(Label(kLoad).Beside(Label::Exactly(broken)));
        Click(kConfirm);
        WaitFor({"That saved game could not be loaded.", "无法读取该存档。"});
        EXPECT_TRUE(Logged("Error Loading Data"));
        EXPECT_EQ(SaveData::Get(), running);
    }
    EXPECT_EQ(Bytes("swollen"), swollen);
    Shot("warning");

    // A save that cannot be loaded can still be deleted from the list.
    Click(Label("Delete", "删除").Beside(Label::Exactly("torn")));
    Click(kConfirm);
    WaitUntil(
        "its row to go", [] { return !Sees(Label::Exactly("torn")); }, 1.5f);
    // Loading over the game in play asks first, as leaving and starting again do.
    Click(Label(kLoad).Beside(Label::Exactly("copy")));
    WaitFor({"Load “copy”? Whatever you have not saved in this game is lost.",
             "要读取“copy”吗？本局未保存的进度将会丢失。"});
    Shot("load question");
    Click(kKeep);
    Wait(1.2f);
    EXPECT_EQ(SaveData::Get(), running);
    Click(Label(kLoad).Beside(Label::Exactly("copy")));
    Click(kConfirm);
    WaitUntil("the copy to load", [] { return SaveData::file_loaded == "copy"; });
    // Loading the copy must not write to the file of the game that was in play.
    EXPECT_EQ(Bytes("save_001"), whole);
}

TEST_F(FrontEnd, PauseMenuLeadsToTheHelpAndToAFreshStart) {
    Start("Colony_Bagdad");
    Press(Key::Escape);
    Click({"How to play", "游戏指南"});
    EXPECT_TRUE(HelpPanel::Get()->IsVisible());
    CloseHelp();

    // Set before the save so that the new game can be seen to keep the mode of the one it
    // replaces.
    SaveData::Get()->SetCustomInt(kGamePatternKey, static_cast<int>(GamePattern::TowerDefensePattern));
    SaveGame();
    const std::string left = Bytes("save_001");
    // The new game comes up in a scene of the same name, so waiting for the scene would tell
    // nothing. This reference turns empty once the old game object is gone.
    const Ref<TheGame> old_game = TheGame::Get();
    Press(Key::Escape);
    Click({"Start again", "重新开始"});
    Click({"Begin anew", "从头开始"});
    WaitUntil("a new game", [&] { return !old_game; });
    EXPECT_EQ(Scene::Name(), "Colony_Bagdad");
    EXPECT_LT(SaveData::Get()->play_time, 0.5f);
    EXPECT_EQ(PatternManager::Current(), GamePattern::TowerDefensePattern);
    EXPECT_EQ(SaveData::Get()->start_city_id, "bagdad");

    // The game that was left is in the last-used file, and the new one is saved beside it.
    CloseHelp();
    Leave(kSaveAndLeave);
    EXPECT_EQ(Bytes("save_001"), left);
    EXPECT_EQ(SaveData::GetLastSave(), "save_002");
}

// Neither the story's snapshot nor a file whose name no save can have is a game to take up, and nor is one
// that cannot be read.
TEST_F(FrontEnd, ContinueIsOfferedOnlyWhenAGameCanBeTakenUp) {
    Start("Colony_Bagdad");
    SaveGame();
    const std::string good = Bytes("save_001");
    Files::Replace(SaveSystem::GetPath(SaveData::kSnapshotName), good);
    // Without the ending, the first name still has a dot in it and the second is empty. They are
    // written by raw file name, not by way of GetPath.
    for (const char* file : {"save_001.bak.colony", ".colony"})
        Files::Replace(UserFolder::PathOf(file), good);
    Files::Replace(SaveSystem::GetPath("save_001"), "rubbish");
    StartAtMenu();
    EXPECT_FALSE(Sees(kContinue));
    // Deciding whether to offer Continue reads the saves quietly; the error is logged once the
    // player asks for the game, as below.
    EXPECT_FALSE(Logged("Error")) << "nobody asked for it yet";

    // Should the game go bad after the menu offered it, the menu stays, and offers it no longer.
    Files::Replace(SaveSystem::GetPath("save_001"), good);
    // The menu has to open while the file is good, since the file is spoilt only after Continue
    // has been offered.
    StartAtMenu();
    Files::Replace(SaveSystem::GetPath("save_001"), "rubbish");
    Click(kContinue);
    WaitFor({"The last save, “save_001”, could not be read, and no other game can be taken up.",
             "无法读取上次的存档“save_001”，也没有其他可以继续的存档。"});
    EXPECT_TRUE(Logged("Error Loading Data save_001.colony"));
    EXPECT_FALSE(Sees(kContinue));
    EXPECT_TRUE(CanClick({"New game", "新游戏"}));
    // The unreadable file is left as it is, neither deleted nor written over.
    EXPECT_EQ(Bytes("save_001"), "rubbish");
}

// The clock's reading inside a save goes back with a change of zone or the end of summer time, and runs days
// ahead in a save from a machine whose clock did: the list and Continue go by what this machine saw.
TEST_F(FrontEnd, ContinueTakesUpTheGameSavedLastWhateverTheClocksSay) {
    constexpr std::int64_t kTwoDays = 2 * 24 * 3600;
    // In such a zone string the sign counts westward, so JST-9 is nine hours ahead of Greenwich.
    LocalZone zone("JST-9");
    StartAtMenu();
    Found();
    OpenSaves();
    TypeInto(Label::Exactly("save_001"), "tokyo");
    Click(kSave);
    WaitUntil("the save", [] { return SaveData::file_loaded == "tokyo"; });
    // Sets a file's access and modification times to now plus the given seconds. ASSERT_EQ needs a
    // function that returns void, and on failure it leaves this lambda, not the test.
    const auto set_time = [](const char* save, std::int64_t seconds) {
        const timespec at{time(nullptr) + seconds, 0};
        const timespec times[2]{at, at};
        ASSERT_EQ(utimensat(AT_FDCWD, SaveSystem::GetPath(save).c_str(), times, 0), 0);
    };
    set_time("tokyo", -2 * 3600);  // as though saved a while ago
    // Brought from a machine whose clock ran two days ahead, and copied with that clock's time.
    const std::unique_ptr<SaveData> ahead = SaveFormat::Decode(Bytes("tokyo"));
    ahead->filename = "ahead";
    // A tick is a ten-millionth of a second, so two days are 172,800 × 10,000,000 ticks.
    ahead->last_save.ticks += kTwoDays * 10'000'000;
    ASSERT_TRUE(SaveSystem::SaveFile("ahead", *ahead));
    // Has to follow SaveFile, as writing the file gives it the present time again.
    set_time("ahead", kTwoDays);
    sleep(1);  // so that the list shows a time of its own for each

    LocalZone::Set("GMT0");  // nine hours behind
    TypeInto(Label::Exactly("tokyo"), "london");
    Click(kSave);
    WaitUntil("the save", [] { return SaveData::file_loaded == "london"; });
    // Makes sure the trap is set: if the stamp in tokyo reads 18:00, the one in london, written
    // moments later, reads about 09:00 and so looks older.
    ASSERT_LT(SaveSystem::LoadFile("london")->last_save, SaveSystem::LoadFile("tokyo")->last_save);
    WaitFor(Label::Exactly("ahead"));
    Shot("saves across zones");
    // The newest on top, each with the time at which it was written here.
    const auto top = [](const char* name) { return Label::Exactly(name).Find().at(0)->ScreenRect().max.y; };
    // Both the stamp inside ahead and its file time lie two days in the future, yet it ranks below
    // london, which was written here after it.
    EXPECT_GT(top("london"), top("ahead"));
    EXPECT_GT(top("ahead"), top("tokyo"));
    for (const Files::Listed& save : SaveSystem::ListPlayerSaves()) {
        EXPECT_TRUE(
            Sees(Label::Exactly(DateTime::At(save.written).Format()).Beside(Label::Exactly(save.name))))
            << save.name;
    }

    Click(kClose.In(*SaveLoadPanel::Get()));
    Leave(kLeaveUnsaved);
    Click(kContinue);
    EnterThroughLoadingScreen("Colony_Bagdad");
    EXPECT_EQ(SaveData::file_loaded, "london");
    CloseHelp();
    OpenSaves();
    WaitFor(Label::Exactly("london").In(*SaveLoadPanel::Get()));
    Shot("continued after a change of zone");
}

TEST_F(FrontEnd, TheLastSaveThatCannotBeReadIsToldByName) {
    StartAtMenu();
    Found();
    OpenSaves();
    // The order matters: autumn is saved last and becomes the last-used name, with summer as the
    // next best.
    for (const char* name : {"summer", "autumn"}) {
        TypeInto(Label::Exactly(SaveData::file_loaded), name);
        Click(kSave);
        WaitUntil("the save", [&] { return SaveData::file_loaded == name; });
    }
    Click(kClose.In(*SaveLoadPanel::Get()));
    Leave(kLeaveUnsaved);
    // Spoils the file only while a save is longer than 3000 bytes.
    Files::Replace(SaveSystem::GetPath("autumn"), Bytes("autumn").substr(0, 3000));

    StartAtMenu();
    Click(kContinue);
    const LocalText told{"The last save, “autumn”, could not be read, so “summer” was loaded instead.",
                         "无法读取上次的存档“autumn”，因此读取了“summer”。"};
    WaitFor(told);
    Shot("the last save could not be read");
    EXPECT_TRUE(Logged("Error Loading Data autumn.colony"));
    EnterThroughLoadingScreen("Colony_Bagdad");
    EXPECT_EQ(SaveData::file_loaded, "summer");
    // The message must be there again in the colony, as the player may have missed it on the way
    // in.
    WaitFor(told);
    Shot("the save that came up instead");
}

TEST_F(FrontEnd, SettingsChangeTheScreenAndTheVolume) {
    StartAtMenu();
    Click({"Settings", "设置"});
    Click({"Play in a window", "窗口模式"});
    // The size now in use is clicked first, then the one wanted.
    Click(Label::Exactly("1920 × 1080"));
    Click(Label::Exactly("1600 × 900"));
    EXPECT_EQ(Screen::Mode(), (DisplayMode{{1600, 900}, false, 60}));
    Click({"Play in a window", "窗口模式"});
    // The same button switches back: the flag turns from false to true while the chosen size
    // stays.
    EXPECT_EQ(Screen::Mode(), (DisplayMode{{1600, 900}, true, 60}));

    const Vector2 knob = Reach(Label::Icon("ui/knob"));
    DragScreen(knob, knob - Vector2{140, 0});
    EXPECT_LT(AudioListener::Volume(), 0.8f);
    Shot("settings");
}

TEST_F(FrontEnd, EscapeBacksOutOfTheWindowOnTop) {
    StartAtMenu();
    const SettingPanel& settings = *SettingPanel::Get();
    Click({"Settings", "设置"});
    Press(Key::Escape);
    EXPECT_FALSE(settings.IsVisible());
    Click({"New game", "新游戏"});
    Click({"Free play", "自由模式"});
    EXPECT_TRUE(ChooseStartCityPanel::Get()->IsVisible());
    Press(Key::Escape);  // back to the choice of mode, as the close button goes
    EXPECT_FALSE(ChooseStartCityPanel::Get()->IsVisible());
    EXPECT_TRUE(CanClick({"Free play", "自由模式"}));
    Press(Key::Escape);
    Wait(0.3f);
    EXPECT_TRUE(CanClick({"New game", "新游戏"}));

    // In play, each press takes off the window on top, a question before the window that asked it.
    Start("Colony_Bagdad");
    Press(Key::Escape);
    Click({"Settings", "设置"});
    Press(Key::Escape);
    // Fetched anew, because the reference above was taken at the menu, before Start brought up the
    // colony.
    EXPECT_FALSE(SettingPanel::Get()->IsVisible());
    EXPECT_TRUE(PauseMenu::Get()->IsVisible() && TheGame::Get()->IsPaused());
    Click({"Save game", "保存游戏"});
    Click(kSave);
    Click(Label("Delete", "删除").Beside(Label::Exactly("save_001")));
    // The first Escape takes back the delete question and leaves the save window open; the second
    // closes that window. The pause menu and the pause itself outlast both.
    for (const bool saves_open : {true, false}) {
        Press(Key::Escape);
        Wait(0.3f);
        EXPECT_FALSE(Sees(kAreYouSure));
        EXPECT_EQ(SaveLoadPanel::Get()->IsVisible(), saves_open);
        EXPECT_TRUE(PauseMenu::Get()->IsVisible() && TheGame::Get()->IsPaused());
    }
    Click(kLeave);
    Press(Key::Escape);
    Wait(0.3f);
    EXPECT_FALSE(Sees(kLeaveUnsaved));
    EXPECT_TRUE(PauseMenu::Get()->IsVisible() && TheGame::Get()->IsPaused());
    Press(Key::Escape);
    EXPECT_FALSE(PauseMenu::Get()->IsVisible() || TheGame::Get()->IsPaused());
}

TEST_F(FrontEnd, BarWindowsTakeTurnsAndEscapeClosesThemBeforeItPauses) {
    Start("Colony_Bagdad");
    Click({"Debug", "调试"});
    const int wood = Wood();
    TypeInto({"Item id", "物品代号"}, "wood");
    TypeInto({"Count", "数量"}, "ten");
    Click({"Add", "添加"});
    // A count that is not a number must add nothing.
    EXPECT_EQ(Wood(), wood);
    // The field is now found by the rejected text still in it. A negative count takes goods away.
    TypeInto(Label::Exactly("ten"), "-25");
    Click({"Add", "添加"});
    EXPECT_EQ(Wood(), wood - 25);
    Shot("debug");

    Click({"History", "历史"});
    Wait(0.3f);
    // The Add button belongs to the debug window, so its absence shows that opening the history
    // closed that window.
    EXPECT_FALSE(Sees({"Add", "添加"}));
    Shot("history");
    Press(Key::Escape);
    EXPECT_FALSE(HistoryPanel::Get()->IsVisible());
    // The first Escape closes the history without pausing; the second pauses with the menu, and
    // the third resumes play.
    EXPECT_FALSE(TheGame::Get()->paused);
    Press(Key::Escape);
    EXPECT_TRUE(PauseMenu::Get()->IsVisible() && TheGame::Get()->paused);
    Press(Key::Escape);
    EXPECT_FALSE(PauseMenu::Get()->IsVisible() || TheGame::Get()->paused);
}

}  // namespace
}  // namespace Marrowvale
