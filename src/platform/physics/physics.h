#pragma once

#include <optional>
#include <vector>

#include "platform/physics/rounded_box.h"
#include "platform/scene/layers.h"

namespace Marrowvale {

class Collider;
class SceneObject;

struct RayHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Layer layer = Layer::Default;
    SceneObject* object = nullptr;
    Collider* collider = nullptr;  // null for the terrain and its water
};

enum class Triggers { Ignore, Include };

/// Questions about what lies where. They see every move made so far, and cost only as much as the layers they
/// name: a downward ray on `Layer::Floor` is one height sample.
///
/// Casts meet the colliders, the terrain on `Layer::Floor` and the surface of its water on `Layer::Water`.
/// They pass out of whatever they start inside. Overlaps find colliders alone, in the order these were
/// enabled.
namespace Physics {

std::optional<RayHit> Raycast(const Ray& ray, float length = kInfinity,
                              LayerMask layers = LayerMask::DefaultRays(),
                              Triggers triggers = Triggers::Ignore);
/// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float length = kInfinity,
                               LayerMask layers = LayerMask::DefaultRays(),
                               Triggers triggers = Triggers::Ignore);

/// A ray as thick as a sphere. `distance` is how far its centre travels, and `point` where it touches.
std::optional<RayHit> SphereCast(const Ray& ray, float radius, float length, LayerMask layers,
                                 Triggers triggers = Triggers::Ignore);
std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float length, LayerMask layers,
                                  Triggers triggers = Triggers::Ignore);

std::vector<Collider*> Overlap(const RoundedBox& shape, LayerMask layers,
                               Triggers triggers = Triggers::Ignore);
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask layers,
                                     Triggers triggers = Triggers::Ignore);
std::vector<Collider*> OverlapBox(Vector3 center, Vector3 extents, Quaternion rotation, LayerMask layers,
                                  Triggers triggers = Triggers::Ignore);

/// The engine calls these once a frame. `pointer` is the camera's ray through the pointer, if there is one.
void NotifyContacts();
void NotifyPointer(const std::optional<Ray>& pointer);

}  // namespace Physics
}  // namespace Marrowvale
