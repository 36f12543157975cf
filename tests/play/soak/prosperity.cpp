/*
 * Tops up a running colony in three steps: goods and techs first, then buildings, then people.
 * What is granted goes straight into the live save data and the map, and the amounts, kinds and
 * places are drawn from the caller's random source, so the order of the draws decides what a seed
 * yields. Soldiers and settlers are only topped up to a fixed number, and buildings that are
 * certain to be wanted are raised only where none stands.
 */
#include "play/soak/prosperity.h"

#include "army/map/map_manager.h"
#include "army/soldiers/soldier.h"
#include "core/data/city_data.h"
#include "core/data/item_data.h"
#include "core/data/tech_data.h"
#include "core/save/save_data.h"
#include "core/services/the_camera.h"
#include "platform/math/random.h"
#include "platform/terrain/terrain.h"
#include "units/colonists/colonist.h"
#include "world/areas/pioneer_flag.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/objects/item.h"
#include "world/production/zone.h"

namespace Marrowvale {
namespace {

constexpr const char* kSureBuildings[] = {"barrack", "bazzar", "library", "trading_post", "smithy", "tent"};
constexpr int kChanceBuildings = 6;
constexpr int kMostBuildings = 40;
constexpr int kSettlers = 10;
constexpr int kSoldiers = 8;
constexpr float kTownRadius = 40;
constexpr float kElbowRoom = 8;
constexpr int kSpotsTried = 50;

Vector3 FreeSpot(Random& chance) {
    // The first flag marks the middle of the town. Without a flag, the spot the camera looks at
    // stands in for it.
    const Vector3 centre = PioneerFlag::GetAll().empty() ? TheCamera::Get()->GetTargetPos()
                                                         : PioneerFlag::GetAll()[0]->Position();
    Vector3 spot;
    for (int attempt = 0; attempt < kSpotsTried; ++attempt) {
        const Vector2 offset = chance.InsideCircle(kTownRadius);
        spot = Terrain::Get()->OnGround(centre + Vector3{offset.x, 0, offset.y});
        // A spot will do if it is building land with no construction within 8 of it.
        if (Buildable::IsBuildingLand(spot) && !FindNearest(Construction::GetAll(), spot, kElbowRoom)) break;
    }
    // When all 50 tries fail, this is the last spot tried, so callers get a place in any case,
    // though perhaps a crowded one.
    return spot;
}

void GrantGoodsAndKnowledge(Random& chance) {
    SaveData& save = *SaveData::Get();
    for (const ItemData* item : ItemData::GetAll()) {
        // Items that share their id with a soldier kind are left out of the stock.
        if (!SoldierData::Get(item->id)) save.GetGlobalInventory().SetItem(item->id, chance.Range(0, 300));
    }
    // Comes after the loop, which may have given coins a random amount of its own.
    save.GetGlobalInventory().SetItem("coin", 5000);
    for (const TechData* tech : TechData::GetAll()) {
        if (chance.Value() < 0.3f) save.CompleteTech(tech->id, 1);
    }
    MapManager::Get()->AddCityRelationship(chance.Pick(CityData::GetAll()), 100);
}

void RaiseBuildings(Random& chance) {
    for (const char* id : kSureBuildings) {
        ConstructionData* kind = ConstructionData::Get(id);
        if (Construction::CountConstructions(kind) == 0) Construction::Create(kind, FreeSpot(chance));
    }
    // A town of more than 40 stops here, and so gets no house site, harvest zone or wood either.
    // The sure buildings above are not held back by this limit.
    if (Construction::GetAll().size() > kMostBuildings) return;
    for (int count = 0; count < kChanceBuildings; ++count) {
        ConstructionData* kind = chance.Pick(ConstructionData::GetAll());
        Construction::Create(kind, FreeSpot(chance));
    }
    // Placed rather than created, unlike the buildings above.
    Construction::Place(ConstructionData::Get("house"), FreeSpot(chance), {});
    Zone::Create(ZoneType::Harvest, FreeSpot(chance), 10)->GetBuildable()->FinishBuild();
    Item::Create(ItemData::Get("wood"), FreeSpot(chance), 5);
}

template <class Kind>
void CreateAny(int count, Random& chance) {
    // A count below zero creates nobody: with 12 settlers and 10 wanted it starts at -2 and the
    // loop is skipped.
    for (; count > 0; --count) {
        Kind* kind = chance.Pick(Kind::GetAll());
        MVObject::Create(kind, FreeSpot(chance));
    }
}

}  // namespace

void MakeProsperous(Random& chance) {
    GrantGoodsAndKnowledge(chance);
    RaiseBuildings(chance);
    CreateAny<ColonistData>(kSettlers - Colonist::CountPopulation(), chance);
    CreateAny<SoldierData>(kSoldiers - Soldier::CountPopulation(), chance);
    CreateAny<NPCData>(1, chance);
}

}  // namespace Marrowvale
