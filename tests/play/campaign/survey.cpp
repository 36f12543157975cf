/*
 * Reads the state of the colony and of the map straight from the game's objects, without touching
 * the window. The search for a plot has the most steps: it follows a spiral out from the wish and
 * puts each spot through tests for level ground, free space and a path from the flag. The food
 * figures build on one another, setting the nourishment in stock against the hunger of a day.
 */
#include "play/campaign/survey.h"

#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "army/soldiers/barrack_inventory.h"
#include "core/data/attribute_data.h"
#include "core/data/city_data.h"
#include "core/data/quest_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "platform/nav/nav_mesh.h"
#include "platform/physics/collider.h"
#include "platform/terrain/terrain.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_attribute.h"
#include "world/areas/pioneer_flag.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/selectable.h"
#include "world/production/gatherable.h"
#include "world/production/zone.h"

namespace Marrowvale::Survey {
namespace {

constexpr float kSafeWalk = 82;  // wolves live beyond
constexpr float kSquareRoundFlag = 4;
constexpr float kRoomForAMine = 3;
constexpr float kSoldiersRation = 200;  // in hunger a day
constexpr float kGoldenAngle = 137.5f;
constexpr int kPlotsTried = 6000;

/// What a plot should offer, and what will do where there is no such plot.
constexpr struct {
    float lane;
    float rise;
} kStandards[] = {{2.4f, 0.6f}, {1, 1}};

// The larger of the gaps along x and z, so that it measures squares and not circles: gaps of 3 and
// 7 give 7. Height is ignored.
float SquareDistance(Vector3 a, Vector3 b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.z - b.z));
}

bool IsLevelLand(Vector3 centre, float half, float rise) {
    for (const float x : {-half, 0.0f, half}) {
        for (const float z : {-half, 0.0f, half}) {
            const Vector3 point = Terrain::Get()->OnGround(centre + Vector3{x, 0, z});
            if (!Buildable::IsBuildingLand(point) || std::abs(point.y - centre.y) > rise) return false;
        }
    }
    return true;
}

bool IsOpen(Vector3 centre, float half) {
    const auto crowds = [&](const Component& thing, float its_half) {
        return SquareDistance(thing.Position(), centre) < half + its_half;
    };
    // A building reaches half its width along x, or counts as a mere point without a collider. One
    // in build mode is not in the way.
    const auto is_neighbour = [&](const Construction& building) {
        const Collider* walls = building.GetComponent<Collider>();
        return !building.IsBuildMode() && crowds(building, walls ? walls->GetBounds().Extents().x : 0);
    };
    const auto is_in_the_way = [&](const Component& thing) { return crowds(thing, 0); };
    const auto is_node = [&](const Gatherable& node) {
        return crowds(node, node.harvestable ? 0 : kRoomForAMine);
    };
    return SquareDistance(Flag(), centre) > half + kSquareRoundFlag &&
           !FindFirst(Construction::GetAll(), is_neighbour) && !FindFirst(Zone::GetAll(), is_in_the_way) &&
           !FindFirst(Gatherable::GetAll(), is_node);
}

// The flag may stand off the mesh, so the path starts from the nearest point within 4 of it. A
// path that gets only part of the way is refused.
bool IsWalkedTo(Vector3 point) {
    NavMesh& ground = *NavMesh::Get();
    const std::optional<Vector3> home = ground.NearestPoint(Flag(), kSquareRoundFlag);
    return home && ground.FindPath(*home, point).status == NavPath::Status::Complete;
}

}  // namespace

Vector3 Flag() {
    return PioneerFlag::GetMain()->Position();
}

int Day() {
    return SaveData::Get()->day;
}

int Held(std::string_view item) {
    return Inventory::GetGlobal()->CountItem(ItemData::Get(item));
}

bool IsDone(std::string_view quest) {
    return QuestData::Get(quest)->IsCompleted();
}

std::vector<Ref<Selectable>> Raiders() {
    std::vector<Ref<Selectable>> raiders;
    for (const Character* unit : Character::GetAll()) {
        if (unit->Object().tag == "raider" && !unit->IsDead())
            raiders.emplace_back(unit->GetComponent<Selectable>());
    }
    return raiders;
}

bool IsUnderAttack() {
    return !Raiders().empty() ||
           FindFirst(Zone::GetAll(), [](const Zone& zone) { return !zone.Object().IsActive(); });
}

Construction* Standing(std::string_view kind) {
    return FindFirst(Construction::GetAll(), [kind](const Construction& building) {
        return building.data->id == kind && building.IsCompleted();
    });
}

int CountBegun(const ConstructionData& kind) {
    return static_cast<int>(std::ranges::count_if(Construction::GetAll(), [&](const Construction* building) {
        return building->data == &kind || std::ranges::count(building->data->equivalents, &kind) > 0;
    }));
}

int CountSoldiers() {
    return BarrackInventory::GetGlobal()->CountItems();
}

int CountSoldiers(std::string_view unit) {
    return BarrackInventory::GetGlobal()->CountItem(ItemData::Get(unit));
}

float DailyHunger() {
    // Returns before the first colonist is looked at, whose hourly rate stands for everyone's. The
    // rate is negative while the need runs down, so its sign is turned.
    if (Colonist::GetAll().empty()) return 0;
    const float hourly =
        -Colonist::GetAll()[0]->GetAttributes()->GetAttribute(AttributeType::Hunger)->value_per_hour;
    return hourly * TheGame::kHoursPerDay * static_cast<float>(Colonist::CountPopulation()) +
           kSoldiersRation * static_cast<float>(CountSoldiers());
}

// Whatever is not in the food group counts as 0, so that DaysOfFood can sum over the whole stock.
int Nourishment(const ItemData* food) {
    const auto* meal = dynamic_cast<const ItemUseData*>(food);
    return meal && meal->HasGroup("food") ? meal->hunger + meal->health : 0;
}

float DaysOfFood() {
    int stored = 0;
    for (const auto& [item, quantity] : Inventory::GetGlobal()->GetItems())
        stored += quantity * Nourishment(item);
    return static_cast<float>(stored) / DailyHunger();
}

std::vector<Gatherable*> WildSources(const ItemData* good) {
    const auto walk = [flag = Flag()](const Gatherable* node) { return Distance(node->Position(), flag); };
    std::vector<Gatherable*> sources;
    for (Gatherable* node : Gatherable::GetAll()) {
        if (node->item == good && node->IsAlive() && walk(node) < kSafeWalk &&
            !node->GetComponent<Construction>())
            sources.push_back(node);
    }
    std::ranges::stable_sort(sources, {}, walk);
    return sources;
}

Zone* ZoneOf(const ItemData* good) {
    return FindFirst(Zone::GetAll(), [good](const Zone& zone) {
        return zone.GetPriority() == good && zone.Object().IsActive();
    });
}

std::optional<Vector3> FindPlot(Vector3 wish, float side, const std::function<bool(Vector3)>& will_do) {
    // The whole spiral is tried with the wide lane first, so a tight plot close by loses to a
    // roomy one farther off. With a side of 8, the half width to keep open is 6.4 in the first
    // pass and 5 in the second.
    for (const auto [lane, rise] : kStandards) {
        for (int index = 0; index < kPlotsTried; ++index) {
            const auto turn = static_cast<float>(index);
            // Turning by the golden angle while the radius grows as a square root spreads the
            // spots evenly over the area. Spot 0 is the wish itself, spot 100 lies 10 away and the
            // last one about 77.
            const Vector3 outward = Quaternion::Yaw(turn * kGoldenAngle) * Vector3::Forward();
            const Vector3 spot = Terrain::Get()->OnGround(wish + outward * std::sqrt(turn));
            // The path search runs only for spots that pass the tests before it, and the caller's
            // own test comes last.
            if (IsLevelLand(spot, side / 2 + 1, rise) && IsOpen(spot, side / 2 + lane) && IsWalkedTo(spot) &&
                (!will_do || will_do(spot)))
                return spot;
        }
    }
    return std::nullopt;
}

const CityData& WeakestCity() {
    return *std::ranges::min(CityData::GetAll(), {}, [](const CityData* city) {
        const int defence = MapManager::Get()->GetCityDefence(city);
        // False sorts before true, so a city that is ruled out wins only if every city is. With a
        // maximum of 100, a defence of 50 is out and 51 is in. Among the rest, the smallest
        // product of defence and warriors wins.
        const bool out_of_the_question = city == ArmyManager::originCity || defence * 2 <= city->maxDefence;
        return std::pair(out_of_the_question, defence * std::ssize(city->defenceWarriors));
    });
}

const CityData& FriendliestCity(const CityData* except) {
    return *std::ranges::max(CityData::GetAll(), {}, [except](const CityData* city) {
        // The largest pair is taken, so here true marks the cities allowed, and the relationship
        // decides among them.
        return std::pair(city != except && city != ArmyManager::originCity,
                         MapManager::Get()->GetCityRelationship(city));
    });
}

}  // namespace Marrowvale::Survey
