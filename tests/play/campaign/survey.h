#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/ref.h"
#include "platform/math/shapes.h"

namespace Marrowvale {

class CityData;
class Construction;
class ConstructionData;
class Gatherable;
class ItemData;
class Selectable;
class Zone;

/// What a player learns by looking round the colony. Nothing here changes it.
namespace Survey {

Vector3 Flag();
int Day();
int Held(std::string_view item);
/// Whether the quest has been brought to a good end.
bool IsDone(std::string_view quest);
std::vector<Ref<Selectable>> Raiders();
/// Raiders are about, or the zones are still closed for fear of them.
bool IsUnderAttack();

/// The first finished building of a kind, if any.
Construction* Standing(std::string_view kind);
/// The buildings and sites of a kind, and those that stand in for it.
int CountBegun(const ConstructionData& kind);
int CountSoldiers();
int CountSoldiers(std::string_view unit);

/// The hunger that the whole colony works up in a day.
float DailyHunger();
/// The hunger that one of `food` stills.
int Nourishment(const ItemData* food);
/// How long the food in stock would last.
float DaysOfFood();

/// The trees, rocks or deposits of a good that lie within a safe walk, the nearest to the flag first.
std::vector<Gatherable*> WildSources(const ItemData* good);
/// The zone that puts this good first, if any.
Zone* ZoneOf(const ItemData* good);
/// The open, dry spot nearest to `wish` that leaves a lane round a square of that side, and can be walked to.
std::optional<Vector3> FindPlot(Vector3 wish, float side, const std::function<bool(Vector3)>& will_do = {});

/// The foreign city that a raid would find with the fewest defenders, of those that are worth one.
const CityData& WeakestCity();
const CityData& FriendliestCity(const CityData* except);

}  // namespace Survey

}  // namespace Marrowvale
