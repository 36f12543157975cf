/*
 * Scatters a biome's objects over a zone by drawing random points and keeping those that pass the
 * tests for ground, habitat and spacing. SaveWorld stores just the world seed, so loading runs the
 * whole generation again and depends on the draws coming in the same order. Groups run in their
 * listed order: spawned_items gathers the footprints of all of them, while spawned_items_group
 * starts afresh for each. In a generated world the uids come last, once the objects exist.
 */
#include "world/nature/biome_generator.h"

#include <map>

#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "core/services/physics_tool.h"
#include "core/ui/black_panel.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/resource/fields.h"
#include "platform/resource/object_builder.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "platform/terrain/terrain.h"

namespace Marrowvale {
namespace {

constexpr float kDefaultSize = 0.25f;
constexpr float kNegligible = 0.01f;
constexpr float kClumpSeedSize = 1;  // the room that the middle of a clump must have

// Adds in unsigned arithmetic, where passing the largest int wraps around instead of being
// undefined. World seeds are drawn from the whole int range, so the sum can overflow.
int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

/// Seeds the shared random source for as long as it lives, and then gives play its own draws back.
class BorrowedRandom {
public:
    explicit BorrowedRandom(int seed) { Random::Shared().Seed(static_cast<unsigned>(seed)); }
    BorrowedRandom(const BorrowedRandom&) = delete;
    BorrowedRandom& operator=(const BorrowedRandom&) = delete;
    ~BorrowedRandom() { Random::Shared() = of_play; }

private:
    // Initialized before the constructor's body reseeds the source, so it holds the state from
    // before the borrowing.
    Random of_play = Random::Shared();
};

Transform DrawPose(const BiomeSpawnData& group, Template& source, Vector3 pos, Random& random) {
    Transform pose = source.Local();
    pose.position = pos;
    if (group.random_rotation) pose.rotation = Quaternion::Yaw(random.Range(0.0f, 360.0f));
    if (const Terrain* terrain = Terrain::Get(); terrain && group.habitat.faces_water) {
        const Vector3 downhill = terrain->NormalAt(pos);
        // A normal leans downhill, so its flat part is the way to face: a lean toward +x gives
        // atan2(1, 0), 90 degrees. This replaces a random yaw, whose draw has been spent all the
        // same.
        pose.rotation = Quaternion::Yaw(Degrees(std::atan2(downhill.x, downhill.z)));
    }
    if (group.random_scale > kNegligible) {
        pose.scale = Vector3::One() * (1 + random.Range(-group.random_scale, group.random_scale));
    }
    return pose;
}

float MeasureFootprint(const SceneObject& object) {
    const auto* collider = object.GetComponentInChildren<Collider>();
    return collider ? collider->GetBounds().Extents().Length() : kDefaultSize;
}

}  // namespace

// What a template asks for, read from a sample built just for this. A template without a
// GeneratorObject keeps the defaults and leaves stated false, which makes SpawnBiomeGroup measure
// the placed object instead.
struct BiomeGenerator::Needs {
    explicit Needs(Template& source) {
        const auto sample = ObjectBuilder::Build(source.Blueprint());
        const auto* given = sample->GetComponent<GeneratorObject>();
        if (!given) return;
        stated = true;
        size = given->size;
        cluster = given->size_group;
        type = given->type;
        edge_dist = given->edge_dist;
    }

    bool stated = false;
    float size = kDefaultSize;
    float cluster = kDefaultSize;
    GeneratorObjectType type = GeneratorObjectType::Default;
    float edge_dist = 0;
};

SceneObject& BiomeGenerator::InstantiateTemplate(Template& source, SceneObject& parent,
                                                 const Transform& pose) {
    const auto resize = [&](SceneObject& object) { object.SetLocalScale(pose.scale); };
    return Scene::Instantiate(source, pose.position, pose.rotation, {&parent, resize});
}

void BiomeGenerator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("data", data);
    fields("mode", mode);
    fields.Required("zone", zone);
    fields("seed", seed);
    fields("iterations", iterations);
    fields("floor_layer", floor_layer);
}

void BiomeGenerator::OnCreate() {
    // seed is overwritten for each random world, so the sum must start from this copy. From 5,
    // world seed 100 gives 105; adding to seed itself would give 205 on a second run.
    original_seed = seed;
}

void BiomeGenerator::OnStart() {
    if (mode == WorldGeneratorMode::Runtime) {
        BlackPanel* black = BlackPanel::Get();
        if (black) black->Show(true);
        GeneratedOrLoadWorld();
        if (black) black->Hide();
    }
    if (mode == WorldGeneratorMode::Scenery) GenerateBiomeObjects();
    if (zone) zone->SetEnabled(false);
}

void BiomeGenerator::GeneratedOrLoadWorld() {
    const SaveData* save = SaveData::Get();
    if (save && save->IsWorldGenerated()) {
        GenerateRandomWorld(save->world_seed);
    } else {
        GenerateRandomWorld();
    }
}

void BiomeGenerator::GenerateRandomWorld() {
    using Limits = std::numeric_limits<int>;
    GenerateRandomWorld(Random::Shared().Range(Limits::min(), Limits::max()));
}

void BiomeGenerator::GenerateRandomWorld(int new_world_seed) {
    world_seed = new_world_seed;
    seed = WrappingAdd(original_seed, world_seed);
    GenerateBiomeObjects();
    GenerateBiomeUID();
    SaveWorld();
}

void BiomeGenerator::ClearBiomeObjects() {
    // Counts down because SetParent(nullptr) takes the child out of the list, which would shift
    // the later ones under a rising index. Without a zone no child is removed.
    for (int index = Object().ChildCount() - 1; zone && index >= 0; --index) {
        SceneObject& child = Object().Child(index);
        if (&child == &zone->Object()) continue;
        // Destruction waits for the end of the frame, but the ground must be free now.
        child.SetActive(false);
        child.SetParent(nullptr);
        child.Destroy();
    }
    spawned_items.clear();
    spawned_items_group.clear();
}

void BiomeGenerator::GenerateBiomeObjects() {
    ClearBiomeObjects();
    if (!data || !zone) return;
    // The index gives each group a stream of its own, so moving a group in the list changes its
    // draws as well as its turn at the ground.
    for (int index = 0; const BiomeSpawnData* group : data->spawns) SpawnBiomeGroup(*group, index++);
}

void BiomeGenerator::SpawnBiomeGroup(const BiomeSpawnData& group, int index) {
    const BorrowedRandom borrowed(WrappingAdd(seed, index));
    Random& random = Random::Shared();
    spawned_items_group.clear();

    const Bounds bounds = zone->GetBounds();
    const int max = group.GetMaxCount(bounds.Size().x * bounds.Size().z);
    SceneObject& parent = Scene::Create(group.AssetName(), &Object());
    const Clumps clumps = DrawClumps(group.habitat, random);
    // What its clumps have no room for spreads over the rest of the habitat, so that a map never runs short.
    const int clumped_tries = iterations - iterations / 3;
    std::map<Template*, Needs> needs_of;

    // The group stops once it holds max + 1 objects. With 1000 iterations, the first 667 tries
    // must also suit the clumps and the last 333 need not.
    for (int tries = 0; tries < iterations && std::ssize(spawned_items_group) <= max; ++tries) {
        const std::optional<Vector3> pos = DrawGround(bounds, random);
        // The order of these tests is part of the result: Admits is handed the random source and
        // runs only where ground was found, so moving it can change the world a saved seed gives.
        if (!pos || (tries < clumped_tries && !clumps.Admits(*pos, random)) || !IsInsideZone(*pos)) continue;
        Template* source = group.PickRandomTemplate(random);
        if (!source) continue;
        // Builds the sample only the first time a template is drawn; later tries reuse the entry.
        const Needs& needs = needs_of.try_emplace(source, *source).first->second;
        if (!group.habitat.Suits(*pos, needs.size, Position()) || IsNearOther(*pos, needs.size)) continue;
        if (!IsFitDensity(*pos, group.GetDensityDistance(), needs.cluster) || !FitsEdge(*pos, needs))
            continue;

        const SceneObject& object =
            InstantiateTemplate(*source, parent, DrawPose(group, *source, *pos, random));
        // A template that states no size passed the tests above at 0.25, but it is recorded at its
        // measured size, which is what later objects are tested against.
        spawned_items.push_back({*pos, needs.stated ? needs.size : MeasureFootprint(object), needs.cluster});
        spawned_items_group.push_back(spawned_items.back());
    }
}

void BiomeGenerator::GenerateBiomeUID() {
    // Seeded anew, so the ids do not depend on how many draws the scattering used.
    const BorrowedRandom borrowed(seed);
    const std::vector<UniqueID*> ids = Object().GetComponentsInChildren<UniqueID>();
    UniqueID::ClearAll(ids);
    UniqueID::GenerateAll(ids);
    // The objects were created without one, so each has yet to be entered under its uid.
    for (UniqueID* id : ids) id->SetUID(id->uid);
}

void BiomeGenerator::SaveWorld() const {
    if (SaveData* save = SaveData::Get()) save->world_seed = world_seed;
}

bool BiomeGenerator::IsInsideZone(Vector3 pos) const {
    return zone->ClosestPoint(pos) == pos;
}

bool BiomeGenerator::IsNearOther(Vector3 pos, float size) const {
    // The newest first: a try that fails has mostly hit its own group.
    return std::any_of(spawned_items.rbegin(), spawned_items.rend(), [&](const Placed& other) {
        // Sizes 1 and 0.25 need 1.25 between centres, and exactly touching is allowed. Comparing
        // squares saves a root for each object.
        const float room = other.collider_size + size;
        return DistanceSquared(other.pos, pos) < room * room;
    });
}

bool BiomeGenerator::IsFitDensity(Vector3 pos, float density_dist, float size_group) const {
    for (const Placed& other : spawned_items_group) {
        const float distance = Distance(other.pos, pos);
        if (distance <= density_dist) return false;
        if (distance <= other.group_size + size_group) return true;
    }
    return true;
}

bool BiomeGenerator::IsNearEdge(Vector3 pos, float dist) const {
    // Such a distance is never near, so a NearEdge template left at the default edge_dist of 0 is
    // refused everywhere.
    if (dist < kNegligible) return false;
    const Vector3 toward_bounds = (zone->GetBounds().ClosestPoint(pos) - pos).Flat().Normalized();
    return !IsInsideZone(pos + toward_bounds * dist);
}

std::optional<Vector3> BiomeGenerator::DrawGround(const Bounds& bounds, Random& random) const {
    // Braces fix the order of the two draws, x before z, which a function call's arguments would
    // leave open. Both are spent even when no ground is found.
    const Vector3 from{random.Range(bounds.min.x, bounds.max.x), bounds.Center().y,
                       random.Range(bounds.min.z, bounds.max.z)};
    Vector3 ground;
    if (!PhysicsTool::FindGroundPosition(from, floor_layer, ground, PhysicsTool::kAnyHeight))
        return std::nullopt;
    return ground;
}

Clumps BiomeGenerator::DrawClumps(const Habitat& habitat, Random& random) const {
    const Bounds bounds = zone->GetBounds();
    std::vector<Vector3> centers;
    // Can give fewer centres than asked for when the tries run out. spawned_items holds only
    // earlier groups' objects at this point, so centres keep clear of those but not of one
    // another.
    for (int tries = 0; tries < iterations && std::ssize(centers) < habitat.clumps; ++tries) {
        const std::optional<Vector3> pos = DrawGround(bounds, random);
        if (pos && habitat.Suits(*pos, kClumpSeedSize, Position()) && !IsNearOther(*pos, kClumpSeedSize)) {
            centers.push_back(*pos);
        }
    }
    return {std::move(centers), habitat.clump_radius};
}

bool BiomeGenerator::FitsEdge(Vector3 pos, const Needs& needs) const {
    if (needs.type == GeneratorObjectType::AvoidEdge) return !IsNearEdge(pos, needs.edge_dist);
    if (needs.type == GeneratorObjectType::NearEdge && !IsNearEdge(pos, needs.edge_dist)) return false;
    return !IsNearEdge(pos, needs.size);
}

}  // namespace Marrowvale
