/*
 * Plays whole games to their end and checks how they came out. Eight short ones settle in a named
 * city and sit out ten days after the lessons, while the long ones follow a plan in the city that
 * the seed picks. The long ones mostly share one shape: fill the list of scenes, play the opening,
 * follow the plan until a quest or scene ends it, then check. The scenes have to be listed before
 * the opening, since a message is struck off the list only at the moment it is shown.
 */
#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "core/data/city_data.h"
#include "core/data/quest_data.h"
#include "play/campaign/campaign.h"
#include "play/campaign/survey.h"

namespace Marrowvale {
namespace {

using enum GamePattern;

// These ten-day games name their city instead of taking it from the seed, so that together they
// visit each city that CityOfTheSeed can pick, whatever the seed is.
TEST_F(Campaign, LongTenDaysInBagdad) {
    SurviveAsANewcomer(FreePattern, "bagdad");
}
TEST_F(Campaign, LongTenDaysInDamascus) {
    SurviveAsANewcomer(CivilizationAchievementPattern, "damascus");
}
TEST_F(Campaign, LongTenDaysInCairo) {
    SurviveAsANewcomer(TradeTycoonPattern, "cairo");
}
TEST_F(Campaign, LongTenDaysInBasra) {
    SurviveAsANewcomer(TowerDefensePattern, "basra");
}
TEST_F(Campaign, LongTenDaysInAleppo) {
    SurviveAsANewcomer(FreePattern, "aleppo");
}
TEST_F(Campaign, LongTenDaysInMosul) {
    SurviveAsANewcomer(FreePattern, "mosul");
}
TEST_F(Campaign, LongTenDaysInIsfahan) {
    SurviveAsANewcomer(FreePattern, "isfahan");
}
TEST_F(Campaign, LongTenDaysInNishapur) {
    SurviveAsANewcomer(CivilizationAchievementPattern, "nishapur");
}

// The count in a goal is a total and not an addition: the kiln asked for with 2 is met by one more
// beside the first. The mine names its ore, since a mine alone does not say what it is for.
TEST_F(Campaign, LongCivilisationRaisesTheHouseOfWisdom) {
    // clang-format off
    const Plan plan{.people = 32, .goals = {
        {"family_court"}, {"tech_woodcraft"}, {"tech_masonry"}, {"tech_irrigation"}, {"watchtower"}, {"kiln"},
        {"tech_folk_literature"}, {"tech_commerce"}, {"watchtower", 2}, {"garden"}, {"caravanserai"},
        {"tech_papermaking"}, {"kiln", 2}, {"paper_mill"}, {"library"}, {"tech_mining"}, {"mosque"},
        {"mine", 1, {}, "gold"}, {"tech_husbandry"}, {"pasture"}, {"scriptorium"}, {"furnace"}, {"kiln", 3},
        {"tech_architecture"}, {"civilized_landmark"}}};
    // clang-format on
    scenes = {"first_sheet", "first_call_to_prayer", "ground_plan", "wisdom_ending"};
    FollowTheOpening(CivilizationAchievementPattern, CityOfTheSeed());
    // The number is the last day of the game allowed, counted from the founding, and not a number
    // of days from here.
    Follow(plan, 40, [] { return Survey::IsDone("raise_landmark"); });
    // The ending alone does not prove that the steps on the way were counted, so their quests are
    // asked for one by one.
    for (const char* quest : {"make_paper", "open_library", "raise_mosque", "study_architecture"})
        EXPECT_TRUE(Survey::IsDone(quest)) << quest;
    // OnPassingMessage strikes off each scene as it is told. Comparing with an empty list, rather
    // than asking whether it is empty, makes a failure print the names that are left.
    EXPECT_EQ(scenes, std::vector<std::string>{}) << "these were never told";
    Admire("civilized_landmark");
}

// The last goal is a sum of coins, so the plan still has something to work towards when all its
// buildings stand. The quest decides when the game is over, not the plan.
TEST_F(Campaign, LongTradeTycoonMakesAFortune) {
    // clang-format off
    const Plan plan{.people = 32, .wares = {"jewellery", "carpet", "pottery", "plank"}, .goals = {
        {"family_court"}, {"tech_woodcraft"}, {"tech_masonry"}, {"watchtower"}, {"kiln"}, {"tech_commerce"},
        {"tech_weaving"}, {"caravanserai"}, {"watchtower", 2}, {"field"}, {"weaver"}, {"bazzar"}, {"kiln", 2},
        {"tech_mining"}, {"mine", 1, {}, "gold"}, {"furnace"}, {"tech_folk_literature"}, {"tech_papermaking"}, {"paper_mill"}, {"library"},
        {"mine", 2, {}, "iron_ore"}, {"tech_mathematical_statistic"}, {"jeweller"}, {"coin", 50'000}}};
    // clang-format on
    scenes = {"two_thousand", "bazaar_opens", "ten_thousand", "halfway", "fortune_ending"};
    FollowTheOpening(TradeTycoonPattern, CityOfTheSeed());
    Follow(plan, 40, [] { return Survey::IsDone("great_fortune"); });
    EXPECT_EQ(scenes, std::vector<std::string>{}) << "these were never told";
    Admire("bazzar");
}

TEST_F(Campaign, LongFreePlayGrowsIntoACity) {
    // clang-format off
    const Plan plan{.people = 42, .goals = {
        {"family_court"}, {"tech_woodcraft"}, {"tech_masonry"}, {"tech_irrigation"}, {"watchtower"}, {"kiln"},
        {"tech_folk_literature"}, {"tech_commerce"}, {"caravanserai"}, {"family_court", 2}, {"watchtower", 2},
        {"field"}, {"tech_weaving"}, {"weaver"}, {"bazzar"}, {"tech_archery"}, {"tech_mining"}, {"tech_milling"},
        {"tech_husbandry"}, {"tech_herbalism"}, {"tech_papermaking"}, {"barrack"}, {"spearman", 4}, {"archer", 2},
        {"paper_mill"}, {"library"}, {"pasture"}, {"scriptorium"}, {"apothecary"}, {"furnace"}, {"stable"},
        {"mine", 1, {}, "iron_ore"}, {"tech_mathematical_statistic"}, {"tech_architecture"},
        {"tech_fortification"}, {"tech_crucible_steel"}, {"tech_medicine"}, {"tech_horsemanship"}}};
    // clang-format on
    scenes = {"free_ending"};
    FollowTheOpening(FreePattern, CityOfTheSeed());
    // No quest ends this game. It is over once the one scene in the list has been told, which also
    // makes a check of the list afterwards needless.
    Follow(plan, 40, [&] { return scenes.empty(); });
    Admire("diwan");
}

TEST_F(Campaign, LongFreePlayWinsAnAllyAndARaid) {
    // clang-format off
    const Plan plan{.people = 24, .wares = {"tile", "plank"}, .goals = {
        {"family_court"}, {"tech_woodcraft"}, {"tech_masonry"}, {"tech_irrigation"}, {"watchtower"}, {"kiln"},
        {"family_court", 2}, {"tech_archery"}, {"kiln", 2}, {"pottery", 200}, {"barrack", 4}, {"spearman", 30},
        {"archer", 18}}};
    // clang-format on
    FollowTheOpening(FreePattern, CityOfTheSeed());
    // Without a condition of its own, this call leaves it to the plan and the last day when to
    // stop. The pottery that the plan asks for is what Befriend names below.
    Follow(plan, 30);

    const CityData& target = Survey::WeakestCity();
    const CityData& partner = Survey::FriendliestCity(&target);
    Befriend(partner, "pottery");
    EXPECT_TRUE(MapManager::Get()->IsAlly(ArmyManager::originCity, &partner));

    EXPECT_TRUE(Raid(target)) << "no spoils from " << target.id;
    // Some of the soldiers have to outlive the raid. The plan asked for 30 spearmen and 18
    // archers, and the second Follow makes good those who fell.
    EXPECT_GT(Survey::CountSoldiers(), 0);

    // The colony takes up its work where it left off, and fills the ranks.
    Follow(plan, Survey::Day() + 10);
}

// Each tower has a goal of its own because each has its own place. The counts rise from 1 to 8,
// since a count is a total: the third goal, at 12 to the side and -24 from the flag, is met when
// three towers stand.
TEST_F(Campaign, LongTowerDefenceIsWonBehindTowers) {
    // clang-format off
    const Plan plan{.people = 16, .goals = {
        {"family_court"}, {"tech_woodcraft"}, {"tech_masonry"}, {"kiln"}, {"tech_archery"},
        {"stone_tower", 1, {0, 0, -24}}, {"stone_tower", 2, {-12, 0, -24}}, {"stone_tower", 3, {12, 0, -24}},
        {"stone_tower", 4, {-6, 0, -24}}, {"stone_tower", 5, {6, 0, -24}}, {"stone_tower", 6, {-20, 0, -20}},
        {"stone_tower", 7, {20, 0, -20}}, {"stone_tower", 8, {0, 0, -14}},
        {"barrack"}, {"spearman", 6}, {"archer", 6}}};
    // clang-format on
    scenes = {"wave_1", "siege_ending"};
    FollowTheOpening(TowerDefensePattern, CityOfTheSeed());
    // The quest stops being active whether it is won or lost, so this wait does not tell which.
    // The check after it does.
    Follow(plan, 51, [] { return !QuestData::Get("hold_out")->IsActive(); });
    EXPECT_TRUE(Survey::IsDone("hold_out")) << Report();
    Admire("diwan");
}

// The same game with the plan cut off before archery, towers and barracks. It has to be lost, but
// not before day 17.
TEST_F(Campaign, LongTowerDefenceIsLostWithoutDefences) {
    const Plan plan{.people = 16,
                    .goals = {{"family_court"}, {"tech_woodcraft"}, {"tech_masonry"}, {"kiln"}}};
    scenes = {"siege_lost"};
    FollowTheOpening(TowerDefensePattern, CityOfTheSeed());
    Follow(plan, 51, [] { return !QuestData::Get("hold_out")->IsActive(); });
    EXPECT_TRUE(QuestData::Get("hold_out")->IsFailed());
    EXPECT_GT(Survey::Day(), 16) << "the first waves should only be a warning";
}

}  // namespace
}  // namespace Marrowvale
