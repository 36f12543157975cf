#pragma once

#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "army/soldiers/barrack_inventory.h"
#include "army/soldiers/soldier_manager.h"
#include "core/data/city_data.h"
#include "support/game_fixture.h"

namespace Marrowvale {

/// A flat colony founded from the city "home", with the army's managers, three kinds of soldier and four
/// other cities. A game hour lasts 25 seconds.
class ArmyFixture : public GameFixture {
protected:
    /// `objects` is a map of the scene's further roots.
    static void StartColony(const std::string& objects = "");
    /// Adds soldiers to the colony and its roster, and gives the last.
    static Soldier& Enlist(std::string_view kind, int count = 1, Vector3 pos = {});
    static void PassMidnight();

    static int Enrolled(std::string_view kind) { return BarrackInventory::GetGlobalData().GetQuantity(kind); }
    /// The office's counts by type, as "soldier 3, footman 3".
    static std::string Counts();
    static InventoryData& Goods() { return Saved().GetGlobalInventory(); }
    static CityData* City(std::string_view id) { return CityData::Get(id); }
    static MapManager& Map() { return *MapManager::Get(); }
};

}  // namespace Marrowvale
