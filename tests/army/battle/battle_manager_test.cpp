/*
 * Plays whole battles in a small scene and checks who is drawn up, how losses are counted, when
 * the music changes and how a battle ends. The fixture prepares the cities, the save and the
 * target city; Begin then spawns the field and returns its BattleManager. Armies, target city and
 * loot are static members of ArmyManager, so a test sets them before Begin, and the battle finds
 * them there. The later tests cover a battle held behind the retreat screen, loot chests and
 * equipment slots.
 */
#include "army/battle/battle_manager.h"

#include "army/avatar/avatar_inventory.h"
#include "army/battle/battle_musics.h"
#include "army/battle/loot_chest.h"
#include "army/battle/soldier_item_data.h"
#include "army/battle/soldier_state.h"
#include "army/creature/creature.h"
#include "army/creature/damage.h"
#include "army/map/army_manager.h"
#include "core/data/city_data.h"
#include "core/save/save_data.h"
#include "platform/engine.h"
#include "platform/resource/resources.h"
#include "support/battle_fixture.h"

namespace Marrowvale {
namespace {

class BattleFlow : public BattleFixture {
protected:
    // The cities must be loaded before one can be looked up by its id.
    BattleFlow() {
        CityData::Load(Resources::kDefinitionFolder);
        SaveData::NewGame();
        ArmyManager::targetCity = CityData::Get("basra");  // which has two kinds of defender
    }

    /// The armies stand out of each other's reach.
    BattleManager& Begin(int defence, const std::string& expedition = "ArmyManager: {}") {
        // The defence goes into the save before the field is spawned, because the Step below
        // already draws up the armies. The expedition text is pasted in among the components: by
        // default it adds an ArmyManager, and a caller can put something else in its place.
        SaveData::Get()->GetCity("basra").defence = defence;
        SceneObject& field = Spawn(
            "{BattleManager: {playerSpawnPos: Ours, enemySpawnPos: Theirs}, BattleMusics: {}, "
            "MapManager: {}, PlayerState: {}, " +
            expedition + ", children: {Ours: {position: [0, 0, -60]}, Theirs: {position: [0, 0, 60]}}}");
        Step();
        return *field.GetComponent<BattleManager>();
    }
    // Reads side.back() afresh each time, so it relies on every death taking the man off the list
    // at once. The list is passed by reference for that reason, and must hold at least count men.
    static void Kill(const std::vector<Ref<SceneObject>>& side, int count) {
        while (count-- > 0) side.back()->GetComponent<Creature>()->Kill();
    }
};

// The last number is for each kind of defender, and basra has two. A raid on a defence of 8 meets
// 2 of each kind, so 4 enemies; a defence of 2 still gives 1 of each, though a third of it is less
// than one. A conquest of 7 meets 14.
TEST_F(BattleFlow, ARaidMeetsAThirdOfTheGarrisonAndAConquestAllOfIt) {
    for (const auto& [defence, conquer, each] :
         {std::tuple{0, false, 0U}, {2, false, 1U}, {8, false, 2U}, {7, true, 7U}}) {
        ArmyManager::isConquer = conquer;
        BattleManager& battle = Begin(defence);
        EXPECT_EQ(battle.Enemies.size(), 2 * each) << defence;
        // The old battle has to be gone before the next Begin, and the Step lets the destruction
        // take effect.
        battle.Object().Destroy();
        Step();
    }
}

TEST_F(BattleFlow, CountsEachDeathOnceWhileTheMusicFollowsTheBalance) {
    ItemData* lancer = ItemData::Get("lancer");
    // Wood is an item but no soldier, so it must not swell the ranks. The sides are 8 lancers
    // against 4 enemies, a third of 6 being 2 of each kind.
    ArmyManager::soldiers.Add(ItemData::Get("wood"), 3);
    ArmyManager::soldiers.Add(lancer, 8);
    BattleManager& battle = Begin(6);
    const BattleMusics& music = *battle.GetComponent<BattleMusics>();
    // The opening music lasts about ten seconds: it still plays at 9.5 and has given way by 10.5.
    RunFor(9.5f, kStep);
    EXPECT_EQ(music.PlayingMode, PlayMode::start);
    RunFor(1, kStep);
    EXPECT_EQ(music.PlayingMode, PlayMode::positive);

    // Kill starts from the back, so this man is the first to fall. The Ref is kept to reach him
    // after he has left the list, and turns empty once his body is removed.
    const Ref<SceneObject> fallen = battle.Companions.back();
    Kill(battle.Companions, 6);
    // Reports the same death a second time. Six deaths must still leave 8 - 6 = 2 lancers.
    fallen->GetComponent<SoldierState>()->OnDeathState();
    EXPECT_EQ(ArmyManager::soldiers.Get(lancer), 2);
    RunFor(5.2f, kStep);
    EXPECT_FALSE(fallen);
    EXPECT_EQ(music.PlayingMode, PlayMode::fighting);

    // Now no companion is left, yet defeat comes only after PlayerDead below.
    Kill(battle.Companions, 2);
    RunFor(5, kStep);
    EXPECT_EQ(music.PlayingMode, PlayMode::negative) << "no defeat while the avatar stands";
    PlayerState::Get()->PlayerDead();
    RunFor(6, kStep);
    EXPECT_EQ(music.PlayingMode, PlayMode::defeat);
}

TEST_F(BattleFlow, VictoryWaitsOutTheGraceAndLeadsHomeEvenWithoutLoot) {
    ArmyManager::originCity = CityData::Get("cairo");
    ArmyManager::originCity->ColonySceneName = "StartGame";  // a colony is slow to load
    ArmyManager::targetCity->loot_items.clear();
    BattleManager& battle = Begin(0);
    const BattleMusics& music = *battle.GetComponent<BattleMusics>();
    // With a defence of 0 there are no enemies from the start, but victory is held back for about
    // five seconds: not yet at 4.8, reached by 5.2.
    RunFor(4.8f, kStep);
    EXPECT_EQ(music.PlayingMode, PlayMode::start);
    RunFor(0.4f, kStep);
    EXPECT_EQ(music.PlayingMode, PlayMode::victory);
    SceneObject& retreat = Spawn("{active: false}");
    // Begin gives the battle no retreat screen, so one is attached by hand. It starts inactive, so
    // that being active afterwards can only come from ShowRetreatUI.
    battle.retreatUI = &retreat;
    battle.ShowRetreatUI();
    Step();
    EXPECT_TRUE(retreat.IsActiveSelf()) << "the retreat can still be sounded";
    battle.OnBattleVictory();
    Step();
    EXPECT_TRUE(ArmyManager::loots.empty());
    EXPECT_EQ(Scene::Name(), "StartGame");
}

TEST_F(BattleFlow, AFightHeldBehindTheRetreatScreenGoesOnAsIfItHadNeverStopped) {
    // Every blow of a clash of horse and foot, with when it fell by the battle's clock, then each man's
    // health. The hold falls in the thick of it, with swings, cooldowns and thoughts under way: were any of
    // them timed by the clock that runs on behind the screen, it would fall due at once when the fight goes
    // on.
    const auto fight = [this](float held) {
        // Each run resets the engine and sets up definitions, save and army again, so that both
        // start from the same state. The exact comparison at the end depends on it.
        Engine::Reset();
        ItemData::Load(Resources::kDefinitionFolder);
        CityData::Load(Resources::kDefinitionFolder);
        SaveData::NewGame();
        SaveData::Get()->GetCity("basra").defence = 18;
        ArmyManager::targetCity = CityData::Get("basra");
        ArmyManager::soldiers.Add(ItemData::Get("lancer"), 4);
        ArmyManager::soldiers.Add(ItemData::Get("swordsman"), 6);
        BattleManager& battle = *Spawn(R"({
NavMesh: {size: 160}, FormationAI: {}, TeamAI: {}, MapManager: {}, PlayerState: {}, ArmyManager: {},
BattleManager: {playerSpawnPos: Ours, enemySpawnPos: Theirs, retreatUI: Retreat},
children: {Ours: {position: [0, 0, -12]}, Theirs: {position: [0, 0, 12]}, Retreat: {active: false}}})")
                                     .GetComponent<BattleManager>();
        std::vector<std::pair<float, float>> blows;
        // Declared after blows and so destroyed before it; the handler connected under this
        // listener writes to blows by reference.
        const Tracked listener;
        DamageReceiver::onAnyDamage.Connect(
            &listener, [&](const DamageReport& blow) { blows.emplace_back(battle.BattleTime, blow.amount); });
        // The hold begins only once more than six blows have fallen, so fighting is surely under
        // way.
        EXPECT_TRUE(RunUntil(20, [&] { return blows.size() > 6; }));
        battle.ShowRetreatUI();
        // With 0 the screen is shown and taken away without any time between; with 40 it stays up
        // for forty seconds.
        RunFor(held, kStep);
        battle.CancelRetreatUI();
        RunFor(8, kStep);
        std::vector<float> health;
        for (const auto* side : {&battle.Companions, &battle.Enemies}) {
            for (const SceneObject* man : *side)
                health.push_back(man->GetComponent<DamageReceiver>()->health);
        }
        return std::pair{blows, health};
    };
    const auto [blows, health] = fight(0);
    const auto [held_blows, held_health] = fight(40);
    // Times, amounts and health are compared exactly, without tolerance. Even a small shift in one
    // timer would show here.
    EXPECT_EQ(held_blows, blows);
    EXPECT_EQ(held_health, health);
    // Guards against an empty comparison: two runs without blows would be equal as well.
    EXPECT_GT(blows.size(), 20U);
}

// Has no ArmyManager, so the defence of 9 draws up nobody. Six seconds is longer than the grace
// after which an empty enemy side brought victory in the test above, so the missing expedition is
// what prevents it here.
TEST_F(BattleFlow, WithoutAnExpeditionNobodyIsDrawnUpAndNobodyWins) {
    BattleManager& battle = Begin(9, "tag: sandbox");
    RunFor(6, kStep);
    EXPECT_TRUE(battle.Enemies.empty());
    EXPECT_EQ(battle.advantage, 1);
    EXPECT_FALSE(battle.GetComponent<BattleMusics>()->stop);
}

TEST_F(BattleFlow, AChestGivesLessThanItsLimitAndOpensOnce) {
    LootChest& chest =
        *Spawn("LootChest: {lootsList: [iron], maxLootsNumPerOpen: 2}").GetComponent<LootChest>();
    // The limit of 2 is exclusive, so each opening gives exactly 1 iron: 20 from this loop and 1
    // from the first Open. The second Open adds nothing, which makes 21.
    for (int opening = 0; opening < 20; ++opening) chest.OnLootsGain();
    chest.Open();
    chest.Open();
    EXPECT_EQ(ArmyManager::loots.Get(ItemData::Get("iron")), 21);
}

TEST_F(BattleFlow, EquipmentFindsItsSlotAndAnUnknownIdIsNoItem) {
    // -1 stands for an item without a slot, as with the arrow.
    for (const auto& [id, slot] : {std::pair{"scimitar", 0},
                                   {"spear", 1},
                                   {"javelin", 3},
                                   {"bracers", 8},
                                   {"horse", 10},
                                   {"arrow", -1}})
        EXPECT_EQ(AvatarInventory::SlotOf(*ItemEquipData::Get(id)).value_or(-1), slot) << id;
    // A save may name an item that the definitions do not have; the slot then reads as empty.
    SaveData::Get()->item_equips[4] = SaveEquipItemData{"crown_of_atlantis"};
    EXPECT_EQ(AvatarInventory::SavedItem(4), nullptr);
}

}  // namespace
}  // namespace Marrowvale
