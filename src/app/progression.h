#pragma once

#include <set>
#include <vector>

namespace Marrowvale {

class CityData;
class CraftData;
class Node;

/// All that a new game in one city can come to have, worked out from the content without playing it: what the
/// colony starts with or finds on its land, then whatever that lets it make, buy, build, study and recruit.
///
/// It asks whether, not how much or how soon. Hunting, raids and the story's gifts are left out, so nothing
/// may depend on them alone. Throws a `ContentError` when the city's colony cannot be read.
class Progression {
public:
    explicit Progression(const CityData& city);

    bool Reaches(const CraftData* thing) const { return reached.contains(thing); }

private:
    /// Takes in what an object of a blueprint and its children hold or offer.
    void Survey(const Node& object);
    void SurveyLand(const Node& generator);
    void SurveyWares(const Node& inventory);
    void Gain(const CraftData* thing);
    bool CanAfford(const CraftData& thing) const;

    std::set<const CraftData*> reached;
    std::vector<const CraftData*> offered;  // to be had for their cost
    std::vector<const CraftData*> ores;     // to be had with a mine
    bool has_mine = false;
};

}  // namespace Marrowvale
