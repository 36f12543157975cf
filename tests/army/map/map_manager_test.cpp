/*
 * Checks the rules by which cities change hands, ally and go to war, on a small map of four
 * cities. Ownership, defence and ties are changed through the manager and read back from it, and
 * the last test also compares them with the saved game.
 */
#include "army/map/map_manager.h"

#include "army/map/army_manager.h"
#include "core/data/city_data.h"
#include "support/game_fixture.h"

namespace Marrowvale {
namespace {

class MapManagerTest : public GameFixture {
protected:
    MapManagerTest() {
        // City a belongs to d while b belongs to itself, so a conquest by a shows whether the
        // prize goes to the attacker or to its owner.
        StartGame(R"(
CityData:
  _city: {title: {en: City, zh: 城}, maxDefence: 3}
  a: {extends: _city, owner: d}
  b: {extends: _city, owner: b}
  c: {extends: _city}
  d: {extends: _city})",
                  "Map: {MapManager: {}}");
    }

    static MapManager& Map() { return *MapManager::Get(); }
    static CityData* City(std::string_view id) { return CityData::Get(id); }
};

using Ids = std::vector<std::string>;

TEST_F(MapManagerTest, CityFallsOnlyBelowZeroAndToTheOwnerOfItsAttacker) {
    // Three points bring the defence from 3 to exactly 0, which does not yet take the city. Going
    // below zero without an attacker does not either, as there is nobody to receive it.
    Map().AddCityDefence(City("b"), -3, City("a"));
    Map().AddCityDefence(City("b"), -5);
    EXPECT_EQ(Map().GetCityOwner(City("b")), "b");
    Map().AddCityDefence(City("b"), -5, City("a"));
    EXPECT_EQ(Map().GetCityOwner(City("b")), "d");
    EXPECT_EQ(Map().GetCityDefence(City("b")), 0);

    Map().AddCityRelationship(City("b"), -105);
    EXPECT_EQ(Map().GetCityRelationship(City("b")), -100);
}

TEST_F(MapManagerTest, WarBreaksTheAllianceAndDrawsInThoseWhoTakeOneSide) {
    Map().AddAlly(City("a"), City("b"));
    Map().AddAlly(City("a"), City("c"));
    Map().AddAlly(City("a"), City("d"));
    Map().AddAlly(City("b"), City("d"));
    // City c is allied to a alone and joins its war, while d is allied to both sides and stays
    // out.
    Map().AddWar(City("a"), City("b"));
    EXPECT_EQ(Map().GetAlly(City("b")), Ids{"d"});
    EXPECT_EQ(Map().GetWaring(City("b")), (Ids{"a", "c"}));
    EXPECT_TRUE(Map().GetWaring(City("d")).empty());

    // Peace ends only the war between these two, so c goes on fighting b.
    Map().StopWar(City("b"), City("a"));
    EXPECT_TRUE(Map().GetWaring(City("a")).empty());
    EXPECT_TRUE(Map().IsWaring(City("c"), City("b")));
}

TEST_F(MapManagerTest, LoadedGameKeepsItsOwnOriginCity) {
    Saved().start_city_id = "a";
    // The static origin is set to differ from the save, so the load has to replace it and not
    // write it into the game.
    ArmyManager::originCity = City("b");
    SaveAndLoad();
    EXPECT_EQ(Saved().start_city_id, "a");
    EXPECT_EQ(ArmyManager::originCity, City("a"));
}

}  // namespace
}  // namespace Marrowvale
