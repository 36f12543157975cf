/*
 * Times two nearest-node searches over the same kind of random map. AskAmongNodes builds the nodes
 * before the clock starts, then hands its query the item and a new position each round, so the two
 * benchmarks differ only in the lambda they pass.
 */
#include <benchmark/benchmark.h>

#include "core/data/item_data.h"
#include "platform/engine.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"

namespace Marrowvale {
namespace {

/// One `query` from anywhere on a map of 2,000 nodes, of which one in ten yields the item and five want
/// workers.
template <class Query>
void AskAmongNodes(benchmark::State& state, Query query) {
    Engine::Reset();
    ItemData item;
    Random random(1);
    const auto anywhere = [&] { return Vector3{random.Range(-98.f, 98.f), 0, random.Range(-98.f, 98.f)}; };
    for (int i = 0; i < 2000; ++i) {
        SceneObject& node = Scene::Create("Node");
        node.SetPosition(anywhere());
        node.AddComponent<Workable>().SetWorkerAmount(i < 5 ? 1 : 0);
        // The remainder is 0 for nodes 0, 10, 20 and so on, which makes 200 with the item. Of
        // nodes 0 to 4, which want a worker, only node 0 has it too.
        node.AddComponent<Gatherable>().item = i % 10 ? nullptr : &item;
    }
    while (state.KeepRunning()) benchmark::DoNotOptimize(query(&item, anywhere()));
    // The nodes point to the local item, so the engine is reset while it still exists.
    Engine::Reset();
}

void NearestOfItem(benchmark::State& state) {
    AskAmongNodes(state,
                  [](const ItemData* item, Vector3 pos) { return Gatherable::GetNearest(item, pos, 150); });
}

void NearestUnassigned(benchmark::State& state) {
    AskAmongNodes(state,
                  [](const ItemData*, Vector3 pos) { return Gatherable::GetNearestUnassigned(pos, 150); });
}

BENCHMARK(NearestOfItem)->Name("Nodes/NearestOfItem")->Unit(benchmark::kMicrosecond);
BENCHMARK(NearestUnassigned)->Name("Nodes/NearestUnassigned")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Marrowvale
