/*
 * Answers casts and overlaps by asking the terrain and the collider index, then puts the answers
 * in a fixed order. The casts all end in Cast, which hands each hit to a callback: SphereCast
 * keeps the nearest and shortens the sweep as it goes, while SphereCastAll collects and sorts.
 * Rays are spheres of radius 0. Overlap asks the index alone. The two Notify functions pass on to
 * ContactTracker, which calls back into the casts and Overlap.
 */
#include "platform/physics/physics.h"

#include "platform/physics/collider_index.h"
#include "platform/physics/contact_tracker.h"
#include "platform/terrain/terrain.h"

namespace Marrowvale::Physics {
namespace {

// One cast under way. Its length may shrink during the search, so the helpers take it by reference
// and read it afresh for each candidate.
struct Sweep {
    Ray ray;
    float radius;
    float length;
    LayerMask layers;
    Triggers triggers;
};

bool Counts(const Collider& collider, Triggers triggers) {
    return !collider.trigger || triggers == Triggers::Include;
}

/// The terrain wins a tie, then the collider that was enabled first.
bool IsNearer(const RayHit& a, const RayHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.collider && b.collider) return ColliderIndex::IsEarlier(a.collider, b.collider);
    // Here at least one hit is the terrain's. Two such hits at one distance count as equal, which
    // std::sort needs from its ordering.
    return b.collider != nullptr;
}

// Grows the bounds by the radius and intersects the stretches of the ray that lie between each
// pair of sides. With radius 0.5, a ray along x from 0 and bounds from x = 4 to 6, enter is 3.5: a
// length of 3 gives leave = 3 and a miss, a length of 4 may reach.
bool MayReach(const Sweep& sweep, const Bounds& bounds) {
    float enter = 0;
    float leave = sweep.length;
    for (float Vector3::*axis : {&Vector3::x, &Vector3::z, &Vector3::y}) {
        const float low = bounds.min.*axis - sweep.radius - sweep.ray.origin.*axis;
        const float high = bounds.max.*axis + sweep.radius - sweep.ray.origin.*axis;
        const float speed = sweep.ray.direction.*axis;
        // A ray that runs level with these sides never crosses them, and dividing by 0 could give
        // NaN, so only its origin is tested.
        if (speed == 0) {
            if (low > 0 || high < 0) return false;
        } else {
            // Moving backwards, the ray meets the high side first.
            enter = std::max(enter, (speed > 0 ? low : high) / speed);
            leave = std::min(leave, (speed > 0 ? high : low) / speed);
        }
    }
    return enter <= leave;
}

/// A sphere meets the land and the water with its lowest point, which is near enough on ground that one can
/// walk on.
template <class Report>
void CastAtTerrain(const Sweep& sweep, const Report& report) {
    const Terrain* terrain = Terrain::Get();
    if (!terrain || !terrain->IsEnabled() || !terrain->Object().IsActive()) return;
    // Only the origin is lowered, so a distance along this ray is also how far the sphere's centre
    // travels.
    const Ray ray{sweep.ray.origin + Vector3::Down() * sweep.radius, sweep.ray.direction};

    if (sweep.layers.Has(Layer::Floor)) {
        if (const std::optional<float> distance = terrain->Heights().Raycast(ray, sweep.length)) {
            // Sampled again, since a long ray's own arithmetic would leave feet a little off the ground.
            const Vector3 point = terrain->OnGround(ray.At(*distance));
            // The distance stays as cast, so it may differ slightly from that of the resampled
            // point.
            report({point, terrain->NormalAt(point), *distance, Layer::Floor, &terrain->Object()});
        }
    }
    // Water is met from above only, and only where the height map reaches and the water has some
    // depth.
    if (sweep.layers.Has(Layer::Water) && ray.direction.y < 0 && terrain->WaterLevel()) {
        const std::optional<Vector3> point = ray.HitLevel(*terrain->WaterLevel());
        if (!point || !terrain->Heights().Covers(point->x, point->z) || terrain->WaterDepthAt(*point) == 0)
            return;
        const float distance = Distance(ray.origin, *point);
        if (distance <= sweep.length)
            report({*point, Vector3::Up(), distance, Layer::Water, &terrain->Object()});
    }
}

/// `report` may shorten the sweep, to be spared what lies farther on.
template <class Report>
void Cast(const Sweep& sweep, const Report& report) {
    // The terrain goes first, so that a hit on it can already shorten the search through the
    // colliders.
    CastAtTerrain(sweep, report);
    ColliderIndex::Get().Search(
        sweep.layers, [&](const Bounds& bounds) { return MayReach(sweep, bounds); },
        [&](Collider& collider, const RoundedBox& shape) {
            if (!Counts(collider, sweep.triggers)) return;
            if (const auto entry = shape.Cast(sweep.ray, sweep.length, sweep.radius)) {
                // Steps back from the sphere's centre to its surface. A sphere of radius 0.5
                // falling from y = 5 onto a top at y = 1 travels 3.5, and its point is 1.5 - 0.5 =
                // 1.
                report({sweep.ray.At(entry->distance) - entry->normal * sweep.radius, entry->normal,
                        entry->distance, ColliderIndex::LayerOf(collider), &collider.Object(), &collider});
            }
        });
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    return SphereCast(ray, 0, length, layers, triggers);
}

std::vector<RayHit> RaycastAll(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    return SphereCastAll(ray, 0, length, layers, triggers);
}

std::optional<RayHit> SphereCast(const Ray& ray, float radius, float length, LayerMask layers,
                                 Triggers triggers) {
    // Leaves room for a tie, so that the winner does not depend on which was found first.
    constexpr float kTieRoom = 0.01f;
    Sweep sweep{ray, radius, length, layers, triggers};
    std::optional<RayHit> nearest;
    Cast(sweep, [&](const RayHit& hit) {
        if (!nearest || IsNearer(hit, *nearest)) nearest = hit;
        // Cast reads this same sweep, so a hit at 4 limits the rest of the search to 4.01.
        sweep.length = std::min(sweep.length, hit.distance + kTieRoom);
    });
    return nearest;
}

std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float length, LayerMask layers,
                                  Triggers triggers) {
    std::vector<RayHit> hits;
    Cast({ray, radius, length, layers, triggers}, [&](const RayHit& hit) { hits.push_back(hit); });
    std::sort(hits.begin(), hits.end(), IsNearer);
    return hits;
}

std::vector<Collider*> Overlap(const RoundedBox& shape, LayerMask layers, Triggers triggers) {
    const Bounds bounds = shape.GetBounds();
    std::vector<Collider*> found;
    ColliderIndex::Get().Search(
        layers, [&](const Bounds& other) { return bounds.Intersects(other); },
        [&](Collider& collider, const RoundedBox& other) {
            // The bounds only narrow the search; the exact test between the shapes decides.
            if (Counts(collider, triggers) && other.center.IsFinite() && shape.Overlaps(other))
                found.push_back(&collider);
        });
    // Makes the result independent of the order in which the index is searched.
    std::sort(found.begin(), found.end(), ColliderIndex::IsEarlier);
    return found;
}

std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layers, Triggers triggers) {
    // With no extents the shape is a sphere, which Overlaps settles by a closest point instead of
    // the solver for boxes.
    return Overlap({.center = center, .radius = radius}, layers, triggers);
}

std::vector<Collider*> OverlapBox(Vector3 center, Vector3 extents, Quaternion rotation, LayerMask layers,
                                  Triggers triggers) {
    // The extents run from the centre to the faces: {1, 1, 1} is a box 2 wide.
    return Overlap({center, rotation, extents}, layers, triggers);
}

void NotifyContacts() {
    ContactTracker::Get().NotifyContacts();
}

void NotifyPointer(const std::optional<Ray>& pointer) {
    ContactTracker::Get().NotifyPointer(pointer);
}

}  // namespace Marrowvale::Physics
