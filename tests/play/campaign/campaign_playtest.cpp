#include "play/campaign/campaign.h"
#include "play/campaign/survey.h"

namespace Marrowvale {
namespace {

using enum GamePattern;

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
    const Plan plan{.people = 32,
                    .goals = {{"family_court"},
                              {"carpenter"},
                              {"tech_woodcraft"},
                              {"tech_masonry"},
                              {"tech_irrigation"},
                              {"family_court", 2},
                              {"watchtower"},
                              {"kiln"},
                              {"tech_folk_literature"},
                              {"well", 2},
                              {"tech_commerce"},
                              {"watchtower", 2},
                              {"garden"},
                              {"caravanserai"},
                              {"tech_papermaking"},
                              {"kiln", 2},
                              {"paper_mill"},
                              {"library"},
                              {"tech_mining"},
                              {"mosque"},
                              {"mine", 1, {}, "gold"},
                              {"tech_husbandry"},
                              {"pasture"},
                              {"scriptorium"},
                              {"furnace"},
                              {"kiln", 3},
                              {"tech_architecture"},
                              {"civilized_landmark"}}};
    NewGame(GamePattern::CivilizationAchievementPattern, "bagdad");
    Follow(plan, 40);
    Shot("end");
}

}  // namespace
}  // namespace Marrowvale
