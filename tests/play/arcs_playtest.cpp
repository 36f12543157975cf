// Each mode's goals are staged rather than earned here, to show that every arc can be told to its end.

#include <set>

#include "army/soldiers/soldier.h"
#include "core/data/quest_data.h"
#include "core/game/game_pattern.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "events/dialogue/dialogue_message.h"
#include "events/dialogue/dialogue_panel.h"
#include "events/event_manager.h"
#include "events/event_trigger.h"
#include "platform/resource/resources.h"
#include "platform/scene/time.h"
#include "platform/terrain/terrain.h"
#include "play/support/playtest.h"
#include "units/colonists/colonist.h"
#include "world/areas/pioneer_flag.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/selectable.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {
namespace {

// Drives one colony from a new game to its ending. Progress is read from quest states and from the
// trigger counts kept in the save, so a check holds across a reload as well.
class Arcs : public Playtest {
protected:
    // Follow runs the action only once the quest is active, so each action works on the colony
    // that the earlier goals left behind.
    struct Goal {
        std::string_view quest;
        std::function<void()> reach;
    };

    // The mode is written into the fresh save before the colony starts, since the scene is loaded
    // from that save. The long frame step lets days of play pass in few frames.
    void Begin(GamePattern mode) {
        frame_time = Time::kLongestFrame;
        SaveData::NewGame().SetCustomInt(kGamePatternKey, static_cast<int>(mode));
        Start("Colony_Bagdad");
        WaitUntil("the welcome", [] { return Runs("welcome") == 1; });
    }
    // A fatal assertion leaves only this helper. If the save fails, the reload is skipped and the
    // calling test goes on with the failure recorded.
    void SaveAndLoad() {
        ASSERT_TRUE(TheGame::Get()->Save());
        Start("Colony_Bagdad");
        Wait(1);
    }

    /// Each quest must be on show by its turn, and must not end before its goal is reached.
    void Follow(std::initializer_list<Goal> goals) {
        for (const Goal& goal : goals) {
            ASSERT_TRUE(Quest(goal.quest).IsActive()) << goal.quest;
            // True for the third goal alone, index 2. The reload thus happens with two quests
            // completed and the third one open, and the rest of the arc must carry on from the
            // loaded state.
            if (&goal == goals.begin() + 2) SaveAndLoad();
            goal.reach();
            WaitUntil(goal.quest, [&] { return Quest(goal.quest).IsCompleted(); });
            Wait(1);
        }
    }
    // The ending is counted after the reload, with a second of play in between, so a count of 1
    // shows both that the save kept it and that loading did not tell it again.
    void ExpectCelebration(std::string_view ending) {
        WaitUntil("the celebration", [] { return Runs("celebration") == 1; });
        Shot(ending);
        SaveAndLoad();
        EXPECT_EQ(Runs(ending), 1);
        EXPECT_TRUE(QuestData::GetAllActive().empty());
        EXPECT_FALSE(TheGame::Get()->IsPaused());
    }

    static const QuestData& Quest(std::string_view id) { return *QuestData::Get(id); }
    static int Runs(std::string_view event) { return SaveEventData::Get()->GetTriggerCount(event); }
    static std::vector<Selectable*> Group(std::string_view id) {
        return Selectable::GetAllGroup(GroupData::Get(id));
    }
    // Group returns a vector of its own, so the members can leave the game while the loop is still
    // walking it.
    static void Kill(std::string_view group) {
        for (Selectable* member : Group(group)) member->Kill();
    }
    // Writes the day and hour straight into the save, so the days in between are skipped and not
    // played.
    static void SetClock(int day, float hour) {
        SaveData::Get()->day = day;
        SaveData::Get()->day_time = hour;
    }

    // All `count` objects are put on one spot, 22 units from the flag by default, with the height
    // taken from the terrain. Nothing is paid for them.
    static void Make(MVData* data, int count = 1, Vector3 from_flag = {0, 0, -22}) {
        const Vector3 spot = Terrain::Get()->OnGround(PioneerFlag::GetMain()->Position() + from_flag);
        for (int made = 0; made < count; ++made) MVObject::Create(data, spot);
    }
    // The offset along x keeps buildings of one test apart: the library stands at -13, the mosque
    // at 13 and the landmark at 0.
    static void Raise(std::string_view building, float east) {
        Make(ConstructionData::Get(building), 1, {east, 0, -22});
    }
    static void Settle(int count) { Make(ColonistData::Get("settler"), count); }
    static void Recruit(int count) { Make(SoldierData::Get("spearman"), count); }
    static void Earn(int coins) { Inventory::GetGlobal()->AddItem(ItemData::Get("coin"), coins); }
    static void Learn(std::string_view tech) { TechManager::Get()->CompleteTech(TechData::Get(tech)); }
    static void LearnFirst(int count, std::string_view group) {
        for (TechData* tech : TechData::GetAll()) {
            // The group is tested first, so a tech of another group does not use up the count.
            // Techs already learnt do use it: after a call for 6, a call for 12 goes over the same
            // six again and adds six new ones.
            if (tech->HasGroup(GroupData::Get(group)) && count-- > 0) TechManager::Get()->CompleteTech(tech);
        }
    }

    // The save's "siege" value is 1 while a wave is on and returns to 0 once it is beaten. The
    // clock must already stand on a wave day for this wait to end.
    void AwaitWave(int day) {
        SetClock(day, 9);
        WaitUntil("the wave", [] { return SaveEventData::Get()->GetCustomInt("siege") == 1; });
    }
};

TEST_F(Arcs, LongFreePlayEndsWithACity) {
    Begin(GamePattern::FreePattern);
    Follow({{"grow_village", [] { Settle(4); }},
            {"learn_crafts", [] { LearnFirst(6, "tech_basic"); }},
            {"grow_town", [] { Settle(10); }},
            {"master_crafts", [] { LearnFirst(12, "tech_basic"); }},
            {"city_guard", [] { Recruit(6); }},
            {"higher_learning", [] { LearnFirst(6, "tech_advanced"); }},
            {"grow_city", [] { Settle(20); }}});
    ExpectCelebration("free_ending");
}

TEST_F(Arcs, LongCivilisationEndsWithTheLandmark) {
    Begin(GamePattern::CivilizationAchievementPattern);
    Follow({{"make_paper", [] { Learn("tech_papermaking"); }},
            {"open_library", [] { Raise("library", -13); }},
            {"raise_mosque", [] { Raise("mosque", 13); }},
            {"study_architecture", [] { Learn("tech_architecture"); }},
            {"raise_landmark", [] { Raise("civilized_landmark", 0); }}});
    ExpectCelebration("wisdom_ending");
}

TEST_F(Arcs, LongTradeEndsWithAFortune) {
    Begin(GamePattern::TradeTycoonPattern);
    // The sums add up in one purse: 1600, then 9600, 24600 and at last 49600, less whatever the
    // colony spends.
    Follow({{"first_purse", [] { Earn(1600); }},
            {"open_bazaar", [] { Raise("bazzar", 0); }},
            {"full_chest", [] { Earn(8000); }},
            {"strongroom", [] { Earn(15000); }},
            {"great_fortune", [] { Earn(25000); }}});
    ExpectCelebration("fortune_ending");
}

TEST_F(Arcs, LongWavesKeepToTheCountdownAndEndInPeace) {
    Begin(GamePattern::TowerDefensePattern);
    Follow({{"raise_towers", [] { Raise("watchtower", -4), Raise("watchtower", 4); }}});
    std::size_t last_size = 0;
    // Waves come on the even days from 14 to 50, nineteen in all, and each must be larger than the
    // one before.
    for (int day = 14; day <= 50; day += 2) {
        SCOPED_TRACE(day);
        // The eve of the wave, at the same hour. A wave that came a day early would already have
        // set "siege" to 1 here.
        SetClock(day - 1, 9);
        Wait(1);
        ASSERT_EQ(SaveEventData::Get()->GetCustomInt("siege"), 0);

        AwaitWave(day);
        const std::size_t size = Group("raider").size();
        EXPECT_GT(size, last_size);
        last_size = size;
        // The last wave is also saved and loaded in mid-battle: its 46 raiders and the open quest
        // must come back before they are killed.
        if (day == 50) {
            SaveAndLoad();
            EXPECT_EQ(Group("raider").size(), 46u);
            EXPECT_TRUE(Quest("final_battle").IsActive());
        }
        Kill("raider");
        // The next turn expects "siege" to be 0 at its start, so the all-clear has to come before
        // the clock moves on.
        WaitUntil("the all-clear", [] { return SaveEventData::Get()->GetCustomInt("siege") == 0; });
    }
    ExpectCelebration("siege_ending");
    EXPECT_TRUE(Quest("hold_out").IsCompleted());
}

TEST_F(Arcs, LongSiegeIsLostWithTheDiwanAndNoWaveFollows) {
    Begin(GamePattern::TowerDefensePattern);
    AwaitWave(14);
    UniqueID::GetByID("start_diwan")->GetComponent<Selectable>()->Kill();
    WaitUntil("the defeat", [] { return Quest("hold_out").IsFailed(); });
    // Day 50 brings the last wave in a game that is still going. After a defeat it must bring
    // nobody, and the raiders of day 14 must be gone too.
    SetClock(50, 9);
    Wait(5);
    EXPECT_TRUE(Group("raider").empty());
    // Counts are never negative, so a sum of 0 means that neither event ran.
    EXPECT_EQ(Runs("wave_beaten") + Runs("siege_ending"), 0);
    EXPECT_TRUE(QuestData::GetAllActive().empty());
}

TEST_F(Arcs, LongAnEmptiedColonyHearsItsDefeatAndMayBeginAgain) {
    Begin(GamePattern::TowerDefensePattern);
    Kill("colonist");
    WaitUntil("the defeat",
              [] { return EventManager::Get()->GetCurrent() == EventTrigger::Get("siege_lost"); });
    reads_dialogue = true;
    const Label begin_again("Call them. We begin again.", "叫他们来吧，从头再来。");
    const Label ok = Label("OK", "好的").In(*DialoguePanel::Get());
    // Clicks through the pages one second at a time until the choice appears, for 30 turns at
    // most. A page that cannot be clicked yet is tried again on the next turn.
    for (int second = 0; second < 30 && !Sees(begin_again); ++second) {
        if (CanClick(ok)) Click(ok);
        Wait(1);
    }
    Answer(begin_again);
    Wait(1);
    EXPECT_TRUE(Quest("hold_out").IsFailed());
    EXPECT_EQ(Colonist::GetAll().size(), 4u);
}

TEST_F(Arcs, LongEveryCityHasAPrologueOfItsOwn) {
    reads_dialogue = true;
    std::set<std::string> heard;
    for (const std::string& scene : Resources::List("scenes", ".yaml")) {
        if (!scene.starts_with("Colony_")) continue;
        Start(scene);
        WaitUntil("the first words", [] { return EventManager::Get()->GetCurrentMessage(); });
        EXPECT_EQ(EventManager::Get()->GetCurrent()->id, "prologue") << scene;
        // The insertion reports false for a text that is already in the set, so two cities that
        // share their first words fail here.
        EXPECT_TRUE(heard.insert(EventManager::Get()->GetCurrentMessage()->GetText()).second) << scene;
    }
}

}  // namespace
}  // namespace Marrowvale
