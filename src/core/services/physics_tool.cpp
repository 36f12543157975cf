/*
 * Casts rays along a direction or straight down and turns the hits into points, layers or
 * yes-or-no answers. The directional queries share `CastAlong`, and the ground position ones share
 * `CastThrough`; ground detection casts down from the centre itself. Nothing is kept between
 * calls, and a miss still overwrites the output parameters.
 */
#include "core/services/physics_tool.h"

#include "platform/scene/scene_object.h"

namespace Marrowvale::PhysicsTool {
namespace {

std::optional<RayHit> CastAlong(Vector3 pos, Vector3 dir, LayerMask layers) {
    const float length = dir.Length();
    // The vector is split into a unit direction and a length: (0, -3, 4) casts 5 units far. One
    // too short to have a direction counts as a miss, which also avoids dividing by zero.
    return length > kNoDirection ? Physics::Raycast({pos, dir / length}, length, layers) : std::nullopt;
}

std::optional<RayHit> CastThrough(Vector3 pos, float max_y, LayerMask layers, Triggers triggers) {
    // Starts above the point and reaches as far below it: height 10 with `max_y` 50 covers 60 down
    // to -40.
    return Physics::Raycast({pos + Vector3::Up() * max_y, Vector3::Down()}, 2 * max_y, layers, triggers);
}

}  // namespace

Vector3 RaycastFloorPos(Vector3 pos, Vector3 dir, LayerMask floor) {
    if (const std::optional<RayHit> hit = CastAlong(pos, dir, floor)) return hit->point;
    return Ray{pos, dir.Normalized()}.HitLevel(0).value_or(Vector3{});
}

bool RaycastFloorPos(Vector3 pos, Vector3 dir, LayerMask floor, Vector3& fpos) {
    const std::optional<RayHit> hit = CastAlong(pos, dir, floor);
    fpos = hit ? hit->point : pos;
    return hit.has_value();
}

bool DetectGround(const SceneObject& root, Vector3 center, float hdist, LayerMask ground_layer) {
    const Ray ray{center, Vector3::Down()};
    const auto is_foreign = [&](const RayHit& hit) { return !hit.object->IsWithin(root); };
    // Every unit asks this all the time, and the nearest hit nearly always settles it.
    const std::optional<RayHit> nearest = Physics::Raycast(ray, hdist, ground_layer);
    // No hit means no ground, and a foreign one settles it. Only when the nearest hit is part of
    // `root` is the full list needed, since ground may lie behind the unit's own collider.
    if (!nearest || is_foreign(*nearest)) return nearest.has_value();
    const std::vector<RayHit> hits = Physics::RaycastAll(ray, hdist, ground_layer);
    return std::any_of(hits.begin(), hits.end(), is_foreign);
}

std::vector<Layer> DetectGroundLayers(Vector3 center, float hdist) {
    std::vector<Layer> layers;
    for (const RayHit& hit : Physics::RaycastAll({center, Vector3::Down()}, hdist, LayerMask::All())) {
        // One entry for each hit, so two colliders on the same layer list it twice.
        layers.push_back(hit.layer);
    }
    return layers;
}

bool FindGroundPosition(Vector3 pos, Vector3& ground_pos, float max_y) {
    return FindGroundPosition(pos, LayerMask::All(), ground_pos, max_y);
}

bool FindGroundPosition(Vector3 pos, LayerMask ground_layer, Vector3& ground_pos, float max_y) {
    const std::optional<RayHit> hit = CastThrough(pos, max_y, ground_layer, Triggers::Ignore);
    ground_pos = hit ? hit->point : Vector3{};
    return hit.has_value();
}

bool FindGroundPositionObstacle(Vector3 pos, LayerMask ground_layer, Vector3& ground_pos, bool ignore_trigger,
                                float max_y) {
    // Casts against every layer and judges the first hit afterwards; a mask in the cast would let
    // the ray pass through whatever covers the ground. When covered, `ground_pos` still gets the
    // point on the cover.
    const std::optional<RayHit> hit =
        CastThrough(pos, max_y, LayerMask::All(), ignore_trigger ? Triggers::Ignore : Triggers::Include);
    ground_pos = hit ? hit->point : Vector3{};
    return hit && IsLayerInLayerMask(hit->layer, ground_layer);
}

bool RaycastCollisionLayer(Vector3 pos, Vector3 dir, LayerMask layer, RayHit& hit) {
    const std::optional<RayHit> found = CastAlong(pos, dir, layer);
    hit = found.value_or(RayHit{});
    return found.has_value();
}

bool RaycastCollision(Vector3 pos, Vector3 dir, RayHit& hit) {
    return RaycastCollisionLayer(pos, dir, LayerMask::All(), hit);
}

bool IsLayerInLayerMask(Layer layer, LayerMask mask) {
    return (mask.bits & LayerToLayerMask(layer).bits) > 0;
}

bool IsAnyLayerInLayerMask(const std::vector<Layer>& layers, LayerMask mask) {
    return std::any_of(layers.begin(), layers.end(),
                       [mask](Layer layer) { return IsLayerInLayerMask(layer, mask); });
}

LayerMask LayerToLayerMask(Layer layer) {
    return LayerMask::Of(layer);
}

std::vector<Layer> LayerMaskToLayers(LayerMask mask) {
    std::vector<Layer> layers;
    for (int bit = 31; bit >= 0; --bit) {
        if (const auto layer = static_cast<Layer>(bit); mask.Has(layer)) layers.push_back(layer);
    }
    return layers;
}

Vector3 FlipNormalUp(Vector3 normal) {
    // (0.6, -0.8, 0) becomes (-0.6, 0.8, 0); a level normal stays as it is.
    return normal.y < 0 ? -normal : normal;
}

}  // namespace Marrowvale::PhysicsTool
