#include "play/campaign/campaign.h"
#include "play/campaign/survey.h"

namespace Marrowvale {
namespace {

using enum GamePattern;

/// A mode can be won anywhere, so other seeds try other cities.
std::string_view CityOfTheSeed() {
    constexpr const char* kCities[] = {"nishapur", "bagdad", "damascus", "cairo",
                                       "basra",    "aleppo", "mosul",    "isfahan"};
    return kCities[Playtest::options.seed % std::size(kCities)];
}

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
    Follow(plan, 40, [] { return Survey::IsDone("raise_landmark"); });
    for (const char* quest : {"make_paper", "open_library", "raise_mosque", "study_architecture"})
        EXPECT_TRUE(Survey::IsDone(quest)) << quest;
    EXPECT_EQ(scenes, std::vector<std::string>{}) << "these were never told";
    Admire("civilized_landmark");
}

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

}  // namespace
}  // namespace Marrowvale
