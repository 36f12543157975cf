/*
 * Sets up a small yard in which buildings can be put up, paid for and left to run, and gives
 * derived tests short helpers for these steps. The constructor supplies the assets and the scene
 * as text, loads the scene and runs two frames, so the shared stock and the game exist before a
 * test body starts.
 */
#pragma once

#include "core/data/item_data.h"
#include "core/data/unit_data.h"
#include "platform/resource/resources.h"
#include "support/game_fixture.h"
#include "units/colonists/colonist.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

/// The shipped buildings on a level floor, with an empty stock, no interface and nobody who hands out jobs.
class BuildingFixture : public GameFixture {
protected:
    BuildingFixture() {
        Resources::Provide("Data_en/test_assets.yaml", R"(
AssetData:
  bare: {zone_template: tools/zone, tower_attack_fx: fx/attack_range, attribute_happy_fx: fx/happiness_range})");
        // Both texts must be provided before the load below, which finds this one under the name
        // "yard". The floor box is 1 thick with its centre at -0.5, so its top lies at height 0,
        // and it reaches 50 to each side.
        Resources::Provide("scenes/yard.yaml", R"(
children:
  Game: {extends: rigs/game, TheData: {assets: bare}, TechManager: {}, NavMesh: {}}
  Stock: {Inventory: {}}
  Floor: {layer: Floor, BoxCollider: {center: [0, -0.5, 0], size: [100, 1, 100]}}
  Seam:
    position: [30, 0, 30]
    UniqueID: {uid: seam}
    Selectable: {groups: [deposit]}
    Gatherable: {item: iron_ore, value: 3, harvestable: false}
    BoxCollider: {})");
        Scene::Load("yard");
        Step();
        Step();
    }

    static ConstructionData* Kind(std::string_view id) { return ConstructionData::Get(id); }
    static Construction& Raise(std::string_view id, Vector3 pos = {}) {
        return *Construction::Create(Kind(id), pos);
    }
    static Construction& Site(std::string_view id, Vector3 pos = {}) {
        return *Construction::Place(Kind(id), pos, {});
    }
    static Colonist& Settle(Vector3 pos) { return *Colonist::Create(ColonistData::Get("settler"), pos); }

    static Inventory& Stock() { return *Inventory::GetGlobal(); }
    static int Count(std::string_view item) { return Stock().CountItem(ItemData::Get(item)); }
    // Adds to the stock what making this thing the given number of times would cost, by way of a
    // refund, so tests needn't repeat the price.
    static void Afford(std::string_view id, int times = 1) {
        Stock().RefundCraftCost(CraftData::Get(id), times);
    }
    // The game's time speed is in hours per second, so dividing turns hours into seconds to run:
    // at 0.04, two hours take 50 seconds. The speed is read once, at the call.
    static void PassHours(float hours) { RunFor(hours / Game().GetGameTimeSpeed(), 0.1f); }
};

}  // namespace Marrowvale
