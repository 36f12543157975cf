/*
 * Makes one ring and then only toggles it, so a later call's look and range change nothing while
 * it exists.
 */
#include "world/buildings/range_ring.h"

#include "platform/scene/scene.h"

namespace Marrowvale {

void RangeRing::Show(bool shown, SceneObject& owner, Template* look, float range) {
    if (shown && !ring && look) {
        ring = &Scene::Instantiate(*look, {&owner});
        ring->SetLocal({.scale = Vector3::One() * range});
    }
    if (ring) ring->SetActive(shown);
}

}  // namespace Marrowvale
