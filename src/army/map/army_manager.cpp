/*
 * Moves the army out of the saved colony and back again as counts per unit type. `Depart`
 * snapshots what it will change, empties the barrack roster into `soldiers` and the expedition
 * copy, lowers relations and saves, and it puts the snapshot back if the save fails. On the way
 * home `OnBackColony` offers the loot and turns the counts into soldiers again. `targetCity` ties
 * the two halves together: `CollectSoldiers` tells by it whether a battle was fought, so it is
 * cleared only afterwards.
 */
#include "army/map/army_manager.h"

#include "army/battle/soldier_state.h"
#include "army/map/map_manager.h"
#include "army/soldiers/barrack_inventory.h"
#include "army/soldiers/soldier_manager.h"
#include "core/data/city_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "platform/base/log.h"
#include "platform/base/reset.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

namespace {

// `ForgetExpedition` leaves `originCity` alone, so a full reset has to clear it separately.
const ResetHook kReset([] {
    ArmyManager::ForgetExpedition();
    ArmyManager::originCity = nullptr;
});

/// Everything that a departure changes, as it stood before.
class Muster {
public:
    explicit Muster(SaveData& save) : save(save) {
        for (const auto& unit : save.GetGlobalBarrackInventory().items) roster.push_back(unit);
        for (const auto& [id, city] : save.citys) cities.emplace_back(id, *city);
    }

    // Counts are set, not added, so the emptied roster gets back exactly what it had. The city
    // records are cleared before the copies go in, which also drops any record that came into
    // being during the departure.
    void StandDown() const {
        for (Soldier* soldier : Soldier::GetAll()) soldier->Recall();
        for (const auto& [id, count] : roster) save.GetGlobalBarrackInventory().SetItem(id, count);
        save.barrack_inventories.Remove(ArmyManager::kExpeditionKey);
        save.citys.Clear();
        for (const auto& [id, city] : cities) save.citys.GetOrCreate(id) = city;
        ArmyManager::soldiers = away;
        ArmyManager::targetCity = target;
        ArmyManager::isConquer = conquer;
    }

private:
    SaveData& save;
    std::vector<std::pair<std::string, int>> roster;
    std::vector<std::pair<std::string, SaveCityData>> cities;
    // These three are read from the static state at construction, so a Muster must be built before
    // `SetTargetCity` runs and `isConquer` changes.
    Tally<ItemData> away = ArmyManager::soldiers;
    CityData* target = ArmyManager::targetCity;
    bool conquer = ArmyManager::isConquer;
};

// A raid only ends an alliance, while a conquest starts a war, which draws in allies too. With no
// origin city known, only the goodwill falls: from 3 to -7 for a conquest, to -2 for a raid.
void Offend(CityData& city, bool conquer) {
    MapManager& map = *MapManager::Get();
    map.AddCityRelationship(&city, conquer ? ArmyManager::kConquestOffence : ArmyManager::kRaidOffence);
    if (!ArmyManager::originCity) return;
    if (conquer) {
        map.AddWar(ArmyManager::originCity, &city);
    } else {
        map.BreakAlly(ArmyManager::originCity, &city);
    }
}

}  // namespace

// A game that names its city holds over whichever was played before it in this run.
void ArmyManager::ReconcileOriginCity(SaveData& save) {
    if (save.start_city_id.empty() && originCity) save.start_city_id = originCity->id;
    if (CityData* city = CityData::Get(save.start_city_id)) {
        originCity = city;
        return;
    }
    // Failing that, the ground that the colony stands on tells.
    originCity = FindFirst(CityData::GetAll(),
                           [](const CityData& city) { return IsCurrentScene(city.ColonySceneName); });
    // If no city matches the scene either, `originCity` ends up null and the saved id stays as it
    // was.
    if (originCity) save.start_city_id = originCity->id;
}

void ArmyManager::ForgetExpedition() {
    loots = {};
    soldiers = {};
    targetCity = nullptr;
    isConquer = false;
}

void ArmyManager::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("playerComponents", playerComponents);
}

bool ArmyManager::Depart(CityData& city, bool conquer) {
    const Muster muster(*SaveData::Get());
    SetTargetCity(&city);
    isConquer = conquer;
    Offend(city, conquer);
    // Saving comes last, so that the file holds the emptied roster, the expedition copy and the
    // new relations together.
    if (TheGame::Get()->Save()) return true;
    muster.StandDown();
    return false;
}

void ArmyManager::SetTargetCity(CityData* city) {
    targetCity = city;
    AddSoldiers();
}

void ArmyManager::AddSoldiers() {
    BarrackInventoryData& roster = BarrackInventory::GetGlobalData();
    BarrackInventoryData& copy = SaveData::Get()->GetBarrackInventory(kExpeditionKey);
    for (const auto& [id, count] : roster.items) {
        ItemData* unit = ItemData::Get(id);
        if (!unit) continue;
        soldiers.Add(unit, count);
        copy.AddItem(id, count);
        Log::Message("add " + std::to_string(count) + "soldiers: " + id);
    }
    Log::Message("DestroyAllSoldier");
    if (SoldierManager* office = SoldierManager::Get()) office->DestroyAllSoldier();
    roster.items.Clear();
}

void ArmyManager::OnBackColony() {
    CollectLoots();
    CollectSoldiers();
    targetCity = nullptr;
    if (PlayerState* player = PlayerState::Get()) player->PlayerReborn();
    DisablePlayer();
}

void ArmyManager::CollectLoots() {
    if (!loots.empty()) onCollectLoots.Emit();
}

void ArmyManager::CollectSoldiers() {
    SaveData& save = *SaveData::Get();
    const BarrackInventoryData* copy = save.barrack_inventories.Find(kExpeditionKey);
    // After a real battle the copy is there as well, but it holds the numbers before losses. If 12
    // left and 5 fell, `soldiers` says 7 and the copy still 12, so the copy counts only when there
    // is no target.
    if (!targetCity && copy) {
        // The game was loaded from the save of a departure: that battle never took place.
        soldiers = {};
        for (const auto& [id, count] : copy->items) soldiers.Add(ItemData::Get(id), count);
    } else if (targetCity && !soldiers.empty()) {
        MapManager::Get()->AddCityDefence(targetCity, isConquer ? static_cast<int>(soldiers.size()) : 1,
                                          isConquer ? originCity : nullptr);
        isConquer = false;
    }
    // This has to follow the loop above, which reads through `copy`. Were the stock left in place,
    // the next colony start would find it with no target set and bring the same army home again.
    save.barrack_inventories.Remove(kExpeditionKey);
    if (SoldierManager* office = SoldierManager::Get()) {
        for (const auto& [unit, count] : soldiers) office->CreateAllSoldier(unit, count);
    }
    // `AddSoldiers` adds to this tally, so anything left here would march twice on the next
    // expedition.
    soldiers = {};
}

}  // namespace Marrowvale
