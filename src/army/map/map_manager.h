#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class CityData;

/// The state of the world's cities, which lives in the saved game. A relationship is always that with the
/// player; alliances and wars are between two cities and hold both ways.
class MapManager final : public Component, public Singleton<MapManager> {
public:
    static constexpr int kBestRelationship = 100;  // and its negative is the worst

    /// A city's id.
    std::string GetCityOwner(const CityData* city) const;
    void SetCityOwner(const CityData* city, std::string name);

    int GetCityDefence(const CityData* city) const;
    int GetCityAttack(const CityData* city) const;
    int GetCityRelationship(const CityData* city) const;
    /// A city whose defence would fall below 0 passes to the owner of `source`, if there is one.
    void AddCityDefence(const CityData* city, int value, const CityData* source = nullptr);
    void AddCityAttack(const CityData* city, int value);
    void AddCityRelationship(const CityData* city, int value);
    /// What the relationship would become with `value` added, within its bounds.
    int RelationshipAfter(const CityData* city, int value) const;
    /// How many of each of its kinds of soldier a city sets against the player's army: its whole defence
    /// against a conquest, a third of it against a raid, and at least one while it has any defence at all.
    int CountDefenders(const CityData* city, bool conquer) const;
    /// The same for a city whose defence stands at `defence`.
    static int DefendersFor(int defence, bool conquer);

    void AddAlly(const CityData* city, const CityData* ally);
    bool IsAlly(const CityData* city, const CityData* ally) const;
    void BreakAlly(const CityData* city, const CityData* ally);
    std::vector<std::string>& GetAlly(const CityData* city) const;

    /// Ends their alliance, and draws in each side's own allies unless they are allied with the other too.
    void AddWar(const CityData* city, const CityData* war);
    bool IsWaring(const CityData* city, const CityData* war) const;
    /// The allies that were drawn in fight on.
    void StopWar(const CityData* city, const CityData* war);
    std::vector<std::string>& GetWaring(const CityData* city) const;

private:
    void DrawInAllies(const CityData* side, const CityData* enemy);
};

}  // namespace Marrowvale
