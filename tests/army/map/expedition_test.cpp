/*
 * Follows an army from its departure on an expedition to its return and checks that no soldier is
 * lost or doubled on the way. The colony starts with three footmen and two riders, and its ally,
 * the city to be attacked, has an ally of its own. The army is carried in static state that
 * outlives the scene while the colony is away, so each path home, be it a return, a load, a new
 * game or a failed save, must end with that state cleared and the roll, the living men and the
 * save in agreement.
 */
#include "army/soldiers/soldier_attribute.h"
#include "support/army_fixture.h"
#include "support/full_disk.h"

namespace Marrowvale {
namespace {

class ExpeditionTest : public ArmyFixture {
protected:
    ExpeditionTest() {
        StartColony();
        Enlist("footman", 3);
        Enlist("rider", 2);
        Map().AddAlly(City("home"), City("north"));
        Map().AddAlly(City("north"), City("south"));
    }

    static bool Depart(bool conquer) { return ArmyManager::Get()->Depart(*City("north"), conquer); }
    static void Settle() { RunFor(0.1f); }
    static void ComeHome() {
        Scene::Load("test");
        Settle();
    }
    static void ExpectArmy(int footmen, int riders) {
        EXPECT_EQ(Enrolled("footman"), footmen);
        EXPECT_EQ(Enrolled("rider"), riders);
        EXPECT_EQ(Soldier::CountPopulation(), footmen + riders);
        EXPECT_EQ(Saved().soldiers.size(), static_cast<std::size_t>(footmen + riders));
        EXPECT_FALSE(Saved().HasBarrackInventory(ArmyManager::kExpeditionKey));
        EXPECT_TRUE(ArmyManager::soldiers.empty());
        EXPECT_EQ(ArmyManager::targetCity, nullptr);
    }
};

TEST_F(ExpeditionTest, TheSurvivorsOfARaidComeHome) {
    Goods().SetItem("bread", 1);
    Soldier::GetAll()[0]->GetAttributes()->SetAttribute(AttributeType::Hunger, 0);
    ASSERT_TRUE(Depart(false));
    RunFor(2);
    // A hungry man with bread in store has a reason to stay, yet he must leave with the others.
    EXPECT_EQ(Soldier::CountPopulation(), 0) << "no meal may keep one behind";
    EXPECT_EQ(Counts(), "");
    EXPECT_FALSE(Map().IsAlly(City("home"), City("north")));
    EXPECT_EQ(Map().GetCityRelationship(City("north")), -5);

    ArmyManager::LoseSoldier(ItemData::Get("rider"));
    ComeHome();
    ExpectArmy(3, 1);
    EXPECT_EQ(Counts(), "soldier 4, footman 3, rider 1");
    // The city's defence was 100. It ends one higher after this raid, two higher after the
    // conquest below, and unchanged when nobody returns.
    EXPECT_EQ(Map().GetCityDefence(City("north")), 101);
}

TEST_F(ExpeditionTest, AConquestIsAWar) {
    ASSERT_TRUE(Depart(true));
    // The southern city is allied to the one attacked and not to home, so it is drawn into the
    // war.
    EXPECT_TRUE(Map().IsWaring(City("home"), City("south")));
    EXPECT_EQ(Map().GetCityRelationship(City("north")), -10);
    // The scene changes while the soldiers still stand in the colony. They must not be counted
    // both there and in the army.
    ComeHome();  // before those who left had a frame to go
    ExpectArmy(3, 2);
    EXPECT_EQ(Map().GetCityDefence(City("north")), 102);
    EXPECT_FALSE(ArmyManager::isConquer);
}

TEST_F(ExpeditionTest, ALostArmyStaysLost) {
    ASSERT_TRUE(Depart(false));
    ArmyManager::soldiers = {};
    ComeHome();
    ExpectArmy(0, 0);
    // Loading again shows that the loss has reached the save and is not merely true in memory.
    SaveAndLoad();
    ExpectArmy(0, 0);
    EXPECT_EQ(Map().GetCityDefence(City("north")), 100);
}

TEST_F(ExpeditionTest, LoadingTheDepartureBringsTheArmyHomeAndForgetsTheBattle) {
    ASSERT_TRUE(Depart(false));
    // These changes exist only in memory, after the departure was saved, so loading has to undo
    // all three.
    ArmyManager::LoseSoldier(ItemData::Get("rider"));
    ArmyManager::AddLoots(ItemData::Get("silk"), 9);
    ArmyManager::originCity = City("west");
    ASSERT_TRUE(TheGame::Load());
    RunFor(2);
    ExpectArmy(3, 2);
    EXPECT_TRUE(ArmyManager::loots.empty());
    EXPECT_EQ(ArmyManager::originCity, City("home"));
    EXPECT_EQ(Map().GetCityDefence(City("north")), 100);
    // A second round trip would show the army twice if the expedition were still in the save after
    // it had been brought home.
    SaveAndLoad();
    ExpectArmy(3, 2);
}

TEST_F(ExpeditionTest, ANewGameInheritsNothing) {
    ASSERT_TRUE(Depart(false));
    ArmyManager::AddLoots(ItemData::Get("silk"), 9);
    ASSERT_TRUE(TheGame::NewGame());
    Settle();
    ExpectArmy(0, 0);
    EXPECT_TRUE(ArmyManager::loots.empty());
}

TEST_F(ExpeditionTest, NothingChangesWhenTheSaveFails) {
    Soldier::GetAll()[0]->GetAttributes()->SetAttribute(AttributeType::Health, 40);
    // The second round starts from what the first left behind, so an incomplete rollback of the
    // raid would also spoil the conquest.
    for (const bool conquer : {false, true}) {
        {
            // The disk is full only within this inner block, so the later checks run with saving
            // possible again.
            const FullDisk full;
            EXPECT_FALSE(Depart(conquer));
        }
        EXPECT_TRUE(Logged("Error Saving Data"));
        RunFor(2);
        ExpectArmy(3, 2);
        EXPECT_EQ(Soldier::GetAll()[0]->GetAttributes()->GetAttributeValue(AttributeType::Health), 40);
        EXPECT_TRUE(Map().IsAlly(City("home"), City("north")));
        EXPECT_TRUE(Map().GetWaring(City("home")).empty());
        EXPECT_EQ(Map().GetCityRelationship(City("north")), 0);
        EXPECT_FALSE(ArmyManager::isConquer);
    }
    Soldier::GetAll()[0]->Kill();
    EXPECT_EQ(Enrolled("footman"), 2) << "and a death counts again";
}

}  // namespace
}  // namespace Marrowvale
