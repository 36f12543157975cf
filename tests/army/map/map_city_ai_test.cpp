/*
 * Runs the daily decisions of the cities by passing midnight and checks what they do to
 * relationships, defences, tribute and ties. The first tests strip the map down to home and one
 * other city, so that chance has nobody to work with and each day has one exact result. The last
 * keeps the whole map and relies on rules that must hold whatever the dice say.
 */
#include "army/map/map_city_ai.h"

#include "support/army_fixture.h"

namespace Marrowvale {
namespace {

class MapCityAiTest : public ArmyFixture {
protected:
    MapCityAiTest() { StartColony("Cities: {MapCityAi: {}}"); }

    /// Leaves the cities nobody to scheme with, so that a day's outcome is certain.
    static void KeepOnly(std::string_view id) {
        std::erase_if(CityData::GetAll(),
                      [id](const CityData* city) { return city->id != id && city->id != "home"; });
    }
};

TEST_F(MapCityAiTest, GoodwillFadesAndWallsAreMended) {
    struct Case {
        int relationship, defence, next_relationship, next_defence;
    };
    KeepOnly("north");
    // Goodwill above 40 fades by one a day and stops there, and a poor relationship of -49 does
    // not mend by itself. Defence gains two below 50, one from 50 on, and nothing at 100.
    for (const Case day : {Case{41, 49, 40, 51}, Case{40, 50, 40, 51}, Case{-49, 100, -49, 100}}) {
        SaveCityData& north = Saved().GetCity("north");
        north.relationshipWithPlayer = day.relationship;
        north.defence = day.defence;
        PassMidnight();
        EXPECT_EQ(north.relationshipWithPlayer, day.next_relationship);
        EXPECT_EQ(north.defence, day.next_defence);
        EXPECT_TRUE(north.waring.empty());
    }
    // One point takes the last case from -49 to -50, and that is enough for war at the next
    // midnight.
    Map().AddCityRelationship(City("north"), -1);
    PassMidnight();
    EXPECT_TRUE(Map().IsWaring(City("home"), City("north")));
}

TEST_F(MapCityAiTest, ASubjectPaysUntilItRebels) {
    KeepOnly("north");
    Map().SetCityOwner(City("north"), "home");
    // At -98 the city is close to the lower bound of -100. In four days it pays seven silk twice
    // and then belongs to itself again.
    Map().AddCityRelationship(City("north"), -98);
    for (int day = 0; day < 4; ++day) PassMidnight();
    EXPECT_EQ(Goods().GetQuantity("silk"), 2 * 7);
    EXPECT_EQ(Map().GetCityOwner(City("north")), "north");
}

void ExpectMutual(const CityData& city, std::vector<std::string> SaveCityData::*ties) {
    SaveData& save = *SaveData::Get();
    for (const CityData* other : CityData::GetAll()) {
        const auto listed = std::ranges::count(save.GetCity(city.id).*ties, other->id);
        // A city may list another once at most and itself not at all. A failed assertion leaves
        // only this helper, so the caller's loop has to ask for failures itself.
        ASSERT_LE(listed, other == &city ? 0 : 1) << city.id << " and " << other->id;
        ASSERT_EQ(listed, std::ranges::count(save.GetCity(other->id).*ties, city.id))
            << city.id << " and " << other->id;
    }
}

TEST_F(MapCityAiTest, TwoHundredDaysKeepTiesMutualAndRelationshipsInBounds) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Random::Shared().Seed(seed);
        // Wipes the ties left by the previous seed, so each run starts from the same state.
        Saved().citys.Clear();
        Map().AddCityRelationship(City("north"), -95);
        Map().AddCityRelationship(City("south"), 100);
        Map().AddAlly(City("home"), City("south"));
        // An ally that is no known city. Two hundred days must pass without it upsetting the AI or
        // gaining an entry in the save.
        Map().GetAlly(City("east")).emplace_back("atlantis");
        bool allied = false;
        bool fought = false;
        for (int day = 0; day < 200 && !HasFailure(); ++day) {
            PassMidnight();
            for (const CityData* city : CityData::GetAll()) {
                ExpectMutual(*city, &SaveCityData::allys);
                ExpectMutual(*city, &SaveCityData::waring);
                EXPECT_LE(std::abs(Map().GetCityRelationship(city)), 100);
            }
            allied = allied || !Map().GetAlly(City("west")).empty();
            fought = fought || !Map().GetWaring(City("west")).empty();
        }
        // Proves that the run was not an idle one: the western city, which began with no ties, has
        // had both an ally and a war.
        EXPECT_TRUE(allied && fought);
        EXPECT_FALSE(Saved().HasCity("atlantis"));
    }
}

}  // namespace
}  // namespace Marrowvale
