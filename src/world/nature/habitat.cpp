/*
 * Decides where scattered objects may stand. `Habitat::Suits` tests the ground itself and the
 * clearings, and draws no random numbers; `Clumps::Admits` then gathers a group around its
 * centres, and draws one number a call if it has any. The number and order of calls to `Admits`
 * therefore affect everything drawn later from the same source.
 */
#include "world/nature/habitat.h"

#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "platform/terrain/terrain.h"

namespace Marrowvale {
namespace {

constexpr float kClumpCore = 0.5f;  // the share of a clump's radius that is always admitted

/// The steepest, in degrees, of the ground under a footprint's middle and just outside its rim.
float SlopeAround(const Terrain& terrain, Vector3 pos, float size) {
    const float reach = size + 1;
    // The height of a unit normal is the cosine of the slope, so the smallest of the five samples
    // is the steepest: 0.5 gives 60 degrees.
    float upness = 1;
    for (const Vector3 offset : {Vector3{}, {reach, 0, 0}, {-reach, 0, 0}, {0, 0, reach}, {0, 0, -reach}}) {
        upness = std::min(upness, terrain.NormalAt(pos + offset).y);
    }
    return Degrees(std::acos(Clamp01(upness)));
}

}  // namespace

void ReadValue(const Node& node, Interval& interval, Fields& fields) {
    Vector2 ends;
    fields.Read(node, ends);
    // Equal ends are allowed and admit that single value.
    if (ends.x > ends.y) node.Expected("[min, max]");
    interval = {ends.x, ends.y};
}

void Habitat::Describe(Fields& fields) {
    fields("shore", shore);
    fields("slope", slope);
    fields("height", height);
    fields("distance", distance);
    fields("clumps", clumps);
    fields("clump_radius", clump_radius);
    fields("faces_water", faces_water);
    fields.Check(clumps >= 0, "clumps", "a count of 0 or more");
    fields.Check(clump_radius > 0, "clump_radius", "a radius above 0");
}

bool Habitat::Suits(Vector3 pos, float size, Vector3 origin) const {
    if (!distance.Contains((pos - origin).Flat().Length()) || !height.Contains(pos.y)) return false;
    // Without a terrain, the shore, roads and slope go untested, and only distance, height and
    // clearings decide.
    if (const Terrain* terrain = Terrain::Get()) {
        if (!shore.Contains(terrain->ShoreDistanceAt(pos))) return false;
        if (terrain->RoadDistanceAt(pos) < size) return false;
        if (!slope.Contains(SlopeAround(*terrain, pos, size))) return false;
    }
    return !Clearing::AnyTouches(pos, size);
}

bool Clumps::Admits(Vector3 pos, Random& random) const {
    if (centers.empty()) return true;
    // One draw serves all centres. Up to half the radius a point is always admitted, and from
    // there its chance falls evenly to nothing at the rim: with a radius of 8 the reach lies
    // between 4 and 8, so a point 6 from a lone centre passes about half the time.
    const float reach = radius * random.Range(kClumpCore, 1.0f);
    return std::ranges::any_of(centers,
                               [&](Vector3 center) { return DistanceSquared(center, pos) < reach * reach; });
}

bool Clearing::AnyTouches(Vector3 pos, float size) {
    return FindFirst(GetAll(), [&](const Clearing& clearing) {
        // A radius of 2 on an object scaled by 3 clears 6. Only the X scale counts, so the disc
        // stays round.
        const float radius = clearing.radius * clearing.Object().World().scale.x;
        return size > clearing.spares && (clearing.Position() - pos).Flat().Length() < radius + size;
    });
}

void Clearing::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("radius", radius);
    fields("spares", spares);
}

}  // namespace Marrowvale
