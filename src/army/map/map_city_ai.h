#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Marrowvale {

class CityData;

/// Makes the world map live, once a day: goodwill fades, walls are mended, subjects pay or rebel, enemies
/// attack, and the cities make and break alliances among themselves.
class MapCityAi : public Component {
public:
    void Describe(Fields& fields) override;

    void AutoUpdateCityStats();
    void PayTribute(CityData* city) const;
    void Rebel(CityData* city) const;
    void CityAiAction(CityData* city) const;

    int autoUpdateRelationship = 1;        // what a day takes from a friendship, and so does a tribute
    int autoUpdateDefence = 1;             // what a day adds to a weak city
    int autoUpdateFieldRelationship = 40;  // a friendship fades no further than this
    int autoUpdateFieldDefence = 50;       // a city below this is weak
    std::string EventRebel;                // the id of the event that brings a city's troops to the colony

private:
    void OnStart() override;

    void SendTroops() const;
};

}  // namespace Marrowvale
