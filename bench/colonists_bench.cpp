/*
 * Times two costs of a populated town: a whole simulated frame, and the search that matches idle
 * colonists to jobs. Both benchmarks load the same scene, have BuildTown fill it, then add
 * colonists up to the argument, with FindRoom choosing each spot. From there they part: one
 * employs everybody and lets the colony run before timing frames, while the other gathers distinct
 * jobs and times only the lookups. Setup stays outside the timed loops, and the engine is reset at
 * both ends of a run.
 */
#include <benchmark/benchmark.h>

#include "app/registration.h"
#include "core/data/construction_data.h"
#include "core/data/item_data.h"
#include "core/data/spawn_data.h"
#include "core/save/save_data.h"
#include "platform/engine.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/storage/user_folder.h"
#include "platform/terrain/terrain.h"
#include "units/colonists/colonist_manager.h"
#include "units/jobs/work_basic.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/spawnable.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"
#include "world/production/zone.h"

namespace Marrowvale {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr std::size_t kBuildings = 100;
constexpr std::size_t kNodes = 2000;
// At 60 frames a second, one minute of game time.
constexpr int kSettlingFrames = 3600;

/// Dry ground in the play area with no building, and no node, nearer than given.
Vector3 FindRoom(float from_buildings, float from_nodes) {
    const Rect area = Terrain::Get()->PlayArea();
    Random& random = Random::Shared();
    // Draws spots until one passes, with no limit on tries, so the distances asked for must leave
    // room on the map.
    for (;;) {
        const Vector3 spot = Terrain::Get()->OnGround(
            {random.Range(area.min.x, area.max.x), 0, random.Range(area.min.y, area.max.y)});
        if (Buildable::IsBuildingLand(spot) && !FindNearest(Construction::GetAll(), spot, from_buildings) &&
            !Gatherable::GetNearest(spot, from_nodes))
            return spot;
    }
}

void BuildTown() {
    const char* const buildings[] = {"house", "stockpile", "orchard", "carpenter",  "field",
                                     "house", "well",      "kiln",    "watchtower", "garden"};
    const char* const nodes[] = {"palm", "poplar", "rock", "reeds", "clay_bank", "date_palm"};
    // Counting starts from what the scene already holds, so 100 is the total and not the number
    // added. With 7 present, the first one built is entry 7, a kiln.
    for (std::size_t count = Construction::GetAll().size(); count < kBuildings; ++count)
        Construction::Create(ConstructionData::Get(buildings[count % std::size(buildings)]), FindRoom(12, 4));
    for (std::size_t count = Gatherable::GetAll().size(); count < kNodes; ++count)
        Spawnable::Create(SpawnData::Get(nodes[count % std::size(nodes)]), FindRoom(7, 2));
    for (int zone = 0; zone < 4; ++zone)
        Zone::Create(ZoneType::Harvest, FindRoom(5, 0), 30)->GetWorkable()->SetWorkerAmount(5);
    for (const char* item : {"food_date", "wood", "clay", "food_water"})
        Inventory::GetGlobal()->AddItem(ItemData::Get(item), 1'000'000);
}

/// One in four works in a building, and the others gather.
void Employ(Colonist& colonist, bool indoors) {
    // Caps a crew at two, or at the place's own maximum if that is lower: with workers_max 5 it
    // accepts a second worker but no third.
    const auto has_room = [](const Component& place) {
        const auto* crew = place.GetComponent<Workable>();
        return crew && crew->workers_max > 0 && crew->GetWorkerAmount() < std::min(crew->workers_max, 2);
    };
    const Component* place =
        indoors ? FindNearest(Construction::GetAll(), colonist.Position(), kInfinity, has_room) : nullptr;
    // Reached by the gatherers, and also by an indoor worker when no building has room left.
    if (!place) place = FindNearest(Gatherable::GetAll(), colonist.Position(), kInfinity, has_room);
    Workable& crew = *place->GetComponent<Workable>();
    crew.SetWorkerAmount(crew.GetWorkerAmount() + 1);
    // Offers each job in turn until one makes the colonist count as working; the rest are then
    // passed over.
    for (WorkBasic* work : WorkBasic::GetAll()) {
        if (!colonist.IsWorking()) colonist.StartWork(work, crew.GetInteractable());
    }
}

/// One whole frame of a large colony at work, without drawing.
void WorkingColony(benchmark::State& state) {
    // Declared first, so it is destroyed last, after the engine has been reset.
    const TemporaryUserFolder user_folder;
    RegisterClasses();
    Engine::Reset();
    Scene::Load("Colony_Bagdad");
    Engine::Step(kFrame);
    Scene::FindNamed("Story")->SetActive(false);  // it would pause the game to talk
    SaveData::Get()->day = 2;                     // and so would the first day's help
    for (int i = 0; i < 2; ++i) Engine::Step(kFrame);
    BuildTown();
    // Colonists that came with the scene count towards the argument.
    while (Colonist::CountPopulation() < state.range(0))
        Colonist::Create(ColonistData::Get("settler"), FindRoom(6, 1));
    Engine::Step(kFrame);
    int hired = 0;
    // Numbers 0, 4, 8 and so on go indoors, 25 of 100.
    for (Colonist* colonist : Colonist::GetAll()) Employ(*colonist, hired++ % 4 == 0);
    Input::Inject::KeyDown(Key::X);  // somebody is at the controls
    for (int i = 0; i < kSettlingFrames; ++i) Engine::Step(kFrame);

    while (state.KeepRunning()) Engine::Step(kFrame);
    // Read once after the last frame, so it is a snapshot and not an average.
    state.counters["busy"] = Colonist::CountPopulation() - ColonistManager::Get()->CountIdles();
    Engine::Reset();
}
BENCHMARK(WorkingColony)->Name("Colony")->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

/// The search for a worker, asked of every job that the town offers around each of its buildings, while the
/// whole colony stands idle, as it does at the start of a day: once each for every job that it hands out.
void WorkerSearch(benchmark::State& state) {
    const TemporaryUserFolder user_folder;
    RegisterClasses();
    Engine::Reset();
    Scene::Load("Colony_Bagdad");
    Engine::Step(kFrame);
    Scene::FindNamed("Story")->SetActive(false);
    BuildTown();
    while (Colonist::CountPopulation() < state.range(0))
        Colonist::Create(ColonistData::Get("settler"), FindRoom(6, 1));
    Engine::Step(kFrame);
    std::vector<std::pair<WorkBasic*, Interactable*>> jobs;
    for (const Construction* building : Construction::GetAll()) {
        for (WorkBasic* work : WorkBasic::GetAll()) {
            Interactable* target = work->FindBestTarget(building->Position());
            // Several buildings can share the best target for one job, so a pair is kept only
            // once.
            if (target && std::ranges::find(jobs, std::pair{work, target}) == jobs.end())
                jobs.emplace_back(work, target);
        }
    }
    const ColonistManager& book = *ColonistManager::Get();
    int found = 0;
    while (state.KeepRunning()) {
        // Starts again on each pass, so the counter reports one pass over the list. The time
        // reported is likewise for the whole list, not for a single search.
        found = 0;
        for (const auto& [work, target] : jobs) found += book.FindBestWorker(work, target) != nullptr;
    }
    state.counters["jobs"] = static_cast<double>(jobs.size());
    state.counters["filled"] = found;
    Engine::Reset();
}
BENCHMARK(WorkerSearch)->Name("Colony/WorkerSearch")->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Marrowvale
