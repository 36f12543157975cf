/*
 * Times raising and painting the terrain, ray casts against it, and path searches over it.
 * LoadLand resets the engine and sets down the land, LoadWoods adds 2,000 tree obstacles and asks
 * for the navigation mesh, and the ray and path benchmarks then query that world. Every random
 * source starts from a fixed seed, so a run repeats the same sequence of places.
 */
#include <benchmark/benchmark.h>

#include "app/registration.h"
#include "platform/engine.h"
#include "platform/math/random.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_obstacle.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "platform/terrain/terrain.h"

namespace Marrowvale {
namespace {

// The height is left at 0, so a caller sets it: trees are put on the ground, and rays start 999
// higher.
Vector3 Anywhere(Random& random, float reach = 98) {
    return {random.Range(-reach, reach), 0, random.Range(-reach, reach)};
}

void LoadLand() {
    RegisterClasses();
    Engine::Reset();
    Scene::Instantiate(Template::Get("landscapes/bagdad"));
}

NavMesh& LoadWoods() {
    LoadLand();
    Random random(1);
    for (int i = 0; i < 2000; ++i) {
        SceneObject& tree = Scene::Create("Tree");
        tree.SetPosition(Terrain::Get()->OnGround(Anywhere(random)));
        tree.AddComponent<NavObstacle>().shape = NavObstacle::Shape::Cylinder;
        tree.AddComponent<CapsuleCollider>();
    }
    // Asking for the tiles here keeps the work they need inside the load, where BuildMesh times
    // it, and out of the first path search.
    NavMesh::Get()->Tiles();
    return *NavMesh::Get();
}

void RaiseTerrain(benchmark::State& state) {
    while (state.KeepRunning()) {
        LoadLand();
        benchmark::DoNotOptimize(Terrain::Get()->HeightAt({}));
    }
}

void PaintTerrain(benchmark::State& state) {
    LoadLand();
    while (state.KeepRunning()) benchmark::DoNotOptimize(Terrain::Get()->PaintGround(1024));
}

void GroundRay(benchmark::State& state, LayerMask layers) {
    LoadWoods();
    Random random(2);
    while (state.KeepRunning()) {
        // From 999 up, a length of 1998 reaches down to -999, so the ray crosses the ground
        // whether it lies above or below 0.
        const Ray ray{Anywhere(random) + Vector3::Up() * 999, Vector3::Down()};
        benchmark::DoNotOptimize(Physics::Raycast(ray, 1998, layers));
    }
}

void BuildMesh(benchmark::State& state) {
    while (state.KeepRunning()) LoadWoods();
}

void FindPath(benchmark::State& state, float reach) {
    NavMesh& mesh = LoadWoods();
    Random random(3);
    while (state.KeepRunning()) {
        // A random place may fall inside a tree, so both ends are first moved onto the mesh, and
        // value() needs such a point to exist. These two lookups are timed along with the path.
        const Vector3 from = mesh.NearestPoint(Anywhere(random, reach), 99).value();
        benchmark::DoNotOptimize(mesh.FindPath(from, mesh.NearestPoint(Anywhere(random, reach), 99).value()));
    }
}

/// One obstacle moves, and then someone asks for the top of a mesa.
void CarveAndFindNoWay(benchmark::State& state) {
    NavMesh& mesh = LoadWoods();
    Random random(4);
    while (state.KeepRunning()) {
        // Both ends of the path stay the same, so the moved obstacle is what changes between
        // rounds.
        NavObstacle::GetAll()[0]->Object().SetPosition(Anywhere(random, 30));
        benchmark::DoNotOptimize(mesh.FindPath({-60, 0, -70}, {-92, 0, -84}));
    }
}

BENCHMARK(RaiseTerrain)->Name("Terrain/Raise")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PaintTerrain)->Name("Terrain/Paint")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(GroundRay, floor, LayerMask::Of(Layer::Floor))->Name("Physics/FloorRay");
BENCHMARK_CAPTURE(GroundRay, any, LayerMask::All())->Name("Physics/AnyLayerRay");
BENCHMARK(BuildMesh)->Name("Nav/LoadWoods")->Unit(benchmark::kMillisecond)->UseRealTime();
// A reach of 20 keeps the drawn ends at most about 57 apart, corner to corner, against about 277
// for a reach of 98.
BENCHMARK_CAPTURE(FindPath, near, 20)->Name("Nav/NearPath")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FindPath, far, 98)->Name("Nav/FarPath")->Unit(benchmark::kMicrosecond);
BENCHMARK(CarveAndFindNoWay)->Name("Nav/CarveAndFindNoWay")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Marrowvale
