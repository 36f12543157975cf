#pragma once

#include <vector>

#include "platform/physics/physics.h"

/// The rays that input, placement and walking cast. Where one takes `dir`, its length is the ray's. Triggers
/// are ignored unless a parameter says otherwise.
namespace Marrowvale::PhysicsTool {

/// A `max_y` that finds the ground from any height.
inline constexpr float kAnyHeight = 999;

/// Where the ray meets the floor, or else the level y = 0, or else the origin.
Vector3 RaycastFloorPos(Vector3 pos, Vector3 dir, LayerMask floor);
/// On a miss `fpos` is `pos`.
bool RaycastFloorPos(Vector3 pos, Vector3 dir, LayerMask floor, Vector3& fpos);

/// Whether ground lies within `hdist` below `center` that is no part of `root` itself.
bool DetectGround(const SceneObject& root, Vector3 center, float hdist, LayerMask ground_layer);
/// The layer of everything within `hdist` below `center`.
std::vector<Layer> DetectGroundLayers(Vector3 center, float hdist);

/// The topmost ground within `max_y` above or below `pos`. On a miss `ground_pos` is the origin.
bool FindGroundPosition(Vector3 pos, Vector3& ground_pos, float max_y);
bool FindGroundPosition(Vector3 pos, LayerMask ground_layer, Vector3& ground_pos, float max_y);
/// The same, but false when anything else (a roof, a tree, water) covers the ground there.
bool FindGroundPositionObstacle(Vector3 pos, LayerMask ground_layer, Vector3& ground_pos, bool ignore_trigger,
                                float max_y);

bool RaycastCollisionLayer(Vector3 pos, Vector3 dir, LayerMask layer, RayHit& hit);
bool RaycastCollision(Vector3 pos, Vector3 dir, RayHit& hit);

/// Never true of layer 31, which is the mask's sign.
bool IsLayerInLayerMask(Layer layer, LayerMask mask);
bool IsAnyLayerInLayerMask(const std::vector<Layer>& layers, LayerMask mask);
LayerMask LayerToLayerMask(Layer layer);
/// The highest first.
std::vector<Layer> LayerMaskToLayers(LayerMask mask);

Vector3 FlipNormalUp(Vector3 normal);

}  // namespace Marrowvale::PhysicsTool
