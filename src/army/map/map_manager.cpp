/*
 * Reads and changes the city records of the current save, looking each one up by city id on every
 * call and keeping no state of its own. Sums saturate and are then cut to their range. Alliances
 * and wars are stored as ids in the lists of both cities, and `Tie` and `Untie` change the two
 * sides together. `AddWar` builds on these to end an alliance and bring in allies.
 */
#include "army/map/map_manager.h"

#include "core/data/city_data.h"
#include "core/save/save_data.h"

namespace Marrowvale {

namespace {

/// One of a city's two lists of other cities.
using Ties = std::vector<std::string> SaveCityData::*;

SaveCityData& StateOf(const CityData* city) {
    return SaveData::Get()->GetCity(city->id);
}

// Only the first city's list is searched, which is enough as long as both lists are changed
// together.
bool AreTied(Ties ties, const CityData* city, const CityData* other) {
    return std::ranges::count(StateOf(city).*ties, other->id) > 0;
}

void Tie(Ties ties, const CityData* city, const CityData* other) {
    // Keeps an id from entering a list twice.
    if (AreTied(ties, city, other)) return;
    (StateOf(city).*ties).push_back(other->id);
    (StateOf(other).*ties).push_back(city->id);
}

void Untie(Ties ties, const CityData* city, const CityData* other) {
    if (!AreTied(ties, city, other)) return;
    std::erase(StateOf(city).*ties, other->id);
    std::erase(StateOf(other).*ties, city->id);
}

}  // namespace

std::string MapManager::GetCityOwner(const CityData* city) const {
    std::string& owner = StateOf(city).owner;
    // The first question about a city without a saved owner writes the city's default into the
    // save, and from then on the saved value counts.
    if (owner.empty()) owner = city->owner;
    return owner;
}

void MapManager::SetCityOwner(const CityData* city, std::string name) {
    StateOf(city).owner = std::move(name);
}

int MapManager::GetCityDefence(const CityData* city) const {
    return StateOf(city).defence;
}

int MapManager::GetCityAttack(const CityData* city) const {
    return StateOf(city).attack;
}

int MapManager::GetCityRelationship(const CityData* city) const {
    return StateOf(city).relationshipWithPlayer;
}

void MapManager::AddCityDefence(const CityData* city, int value, const CityData* source) {
    const int sum = SaturatingAdd(GetCityDefence(city), value);
    // The sum is tested before it is cut to 0. A defence of 3 that takes -5 gives -2 and the city
    // changes hands, while -3 gives exactly 0 and it does not. The new owner is the owner of
    // `source`, so a subject city wins for its master.
    if (sum < 0 && source) SetCityOwner(city, GetCityOwner(source));
    StateOf(city).defence = std::max(sum, 0);
}

void MapManager::AddCityAttack(const CityData* city, int value) {
    StateOf(city).attack = std::max(SaturatingAdd(GetCityAttack(city), value), 0);
}

void MapManager::AddCityRelationship(const CityData* city, int value) {
    StateOf(city).relationshipWithPlayer = RelationshipAfter(city, value);
}

int MapManager::RelationshipAfter(const CityData* city, int value) const {
    return Clamp(SaturatingAdd(GetCityRelationship(city), value), -kBestRelationship, kBestRelationship);
}

int MapManager::CountDefenders(const CityData* city, bool conquer) const {
    return DefendersFor(GetCityDefence(city), conquer);
}

int MapManager::DefendersFor(int defence, bool conquer) {
    constexpr int kRaidDivisor = 3;  // a raid meets only part of the garrison
    // A raid on a defence of 10 meets 3, and on a defence of 2 it meets 1, since 2 / 3 rounds down
    // to 0.
    return defence <= 0 ? 0 : std::max(1, conquer ? defence : defence / kRaidDivisor);
}

void MapManager::AddAlly(const CityData* city, const CityData* ally) {
    Tie(&SaveCityData::allys, city, ally);
}

bool MapManager::IsAlly(const CityData* city, const CityData* ally) const {
    return AreTied(&SaveCityData::allys, city, ally);
}

void MapManager::BreakAlly(const CityData* city, const CityData* ally) {
    Untie(&SaveCityData::allys, city, ally);
}

// This is the saved list itself. A change made through it reaches one side only, so use `AddAlly`
// and `BreakAlly` to keep both in step.
std::vector<std::string>& MapManager::GetAlly(const CityData* city) const {
    return StateOf(city).allys;
}

void MapManager::AddWar(const CityData* city, const CityData* war) {
    if (IsWaring(city, war)) return;
    // This must come before the allies are drawn in. Otherwise each side would still find the
    // other among its own allies and `DrawInAllies` would set that city at war with itself.
    BreakAlly(city, war);
    Tie(&SaveCityData::waring, city, war);
    DrawInAllies(city, war);
    DrawInAllies(war, city);
}

bool MapManager::IsWaring(const CityData* city, const CityData* war) const {
    return AreTied(&SaveCityData::waring, city, war);
}

void MapManager::StopWar(const CityData* city, const CityData* war) {
    Untie(&SaveCityData::waring, city, war);
}

std::vector<std::string>& MapManager::GetWaring(const CityData* city) const {
    return StateOf(city).waring;
}

void MapManager::DrawInAllies(const CityData* side, const CityData* enemy) {
    for (const std::string& id : GetAlly(side)) {
        const CityData* ally = CityData::Get(id);  // a save may name a city that the game does not have
        // `Tie` rather than `AddWar` keeps the war from spreading further: if A's ally C is drawn
        // in against B, C's own ally D stays out.
        if (ally && !IsAlly(ally, enemy)) Tie(&SaveCityData::waring, ally, enemy);
    }
}

}  // namespace Marrowvale
