/*
 * Times writing and reading one large save. LargeColony fills a SaveData directly, without loading
 * a scene, and both benchmarks use it inside a temporary user folder that lasts for the whole run.
 * SaveLarge writes the same data every round, while LoadLarge writes it once and then only reads.
 */
#include <benchmark/benchmark.h>

#include "core/save/save_data.h"
#include "core/save/save_format.h"
#include "core/save/save_system.h"
#include "core/save/unique_id.h"
#include "platform/storage/user_folder.h"

namespace Marrowvale {
namespace {

constexpr int kColonists = 400;
constexpr int kBuildings = 300;
constexpr int kResourceNodes = 2000;
constexpr const char* kScene = "Colony_Bagdad";

// One uid keys the character, the colonist and the inventory, and with a suffix also the equipment
// and the custom value, so all of these must be built from the same string.
void AddColonist(SaveData& data) {
    using enum AttributeType;
    const std::string uid = UniqueID::GenerateUniqueID();
    data.GetCharacter(uid).scene = kScene;
    SaveColonistData& colonist = data.GetColonist(uid);
    colonist.id = "villager";
    colonist.scene = kScene;
    colonist.name = UniqueID::GenerateUniqueID();
    // Generated ids stand in for the name and target, so these strings vary between colonists as
    // the uids do.
    colonist.target = UniqueID::GenerateUniqueID();
    for (const AttributeType need : {Health, Energy, Happiness, Hunger, Thirst})
        colonist.SetAttributeValue(need, 50);
    for (const char* track : {"gathering", "building", "crafting", "fighting"}) colonist.SetXP(track, 250);
    colonist.SetActionEnabled("fight", false);
    for (const char* item : {"wood", "food_bread"}) data.GetInventory(uid).AddItem(item, 3);
    data.GetInventory(uid + "_equip").AddItem("axe", 1);
    data.SetCustomInt(uid + "_hp", 100);
}

void AddBuilding(SaveData& data) {
    const std::string uid = UniqueID::GenerateUniqueID();
    // Assigning a whole record sets the id and scene and leaves the other fields at their
    // defaults.
    data.GetBuilding(uid) = {.id = "bakery", .scene = kScene};
    data.SetCustomInt(uid + "_hp", 100);
    data.SetCustomInt(uid + "_workers", 2);
    data.SetCustomFloat(uid + "_progress", 0.5f);
    data.SetCustomString(uid + "_selection", "food_bread");
}

std::unique_ptr<SaveData> LargeColony() {
    auto data = std::make_unique<SaveData>("large");
    for (int count = 0; count < kColonists; ++count) AddColonist(*data);
    for (int count = 0; count < kBuildings; ++count) AddBuilding(*data);
    // With one custom integer per colonist and two per building, these bring the total to 400 +
    // 600 + 2,000 = 3,000.
    for (int count = 0; count < kResourceNodes; ++count)
        data->SetCustomInt(UniqueID::GenerateUniqueID() + "_value", 20);
    return data;
}

// The CPU column is the one to read: the wall time includes the wait for the disk.
void SaveLarge(benchmark::State& state) {
    const TemporaryUserFolder folder;
    const auto data = LargeColony();
    for ([[maybe_unused]] auto round : state) {
        if (!SaveSystem::SaveFile("large", *data)) state.SkipWithError("the save failed");
    }
    // The data is encoded once more just for its size, after the loop, so this is not timed.
    state.counters["bytes"] = static_cast<double>(SaveFormat::Encode(*data).size());
}
BENCHMARK(SaveLarge)->Name("Save/Large")->Unit(benchmark::kMillisecond);

void LoadLarge(benchmark::State& state) {
    const TemporaryUserFolder folder;
    // Building and writing the colony happen before the loop and are not timed. Should the write
    // fail, the loads below find no save and report it.
    SaveSystem::SaveFile("large", *LargeColony());
    for ([[maybe_unused]] auto round : state) {
        if (!SaveSystem::LoadFile("large")) state.SkipWithError("the load failed");
    }
}
BENCHMARK(LoadLarge)->Name("Load/Large")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Marrowvale
