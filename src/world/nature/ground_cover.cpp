/*
 * Hides ground cover by counting the buildings on it. A `BareGround` adds one to the covers it
 * touches at its first update after being enabled, and takes one back from those same covers when
 * disabled. A cover shows its model only at a count of 0, so overlapping buildings may go in any
 * order.
 */
#include "world/nature/ground_cover.h"

#include <cmath>

#include "platform/render/model_renderer.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void GroundCover::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("radius", radius);
    fields.Check(radius >= 0, "radius", "a radius of 0 or more");
}

void GroundCover::CountBuildings(int change) {
    buildings += change;
    if (auto* look = GetComponent<ModelRenderer>()) look->SetEnabled(buildings == 0);
}

void BareGround::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("size", size);
}

// Not as it is enabled: by its first update the map has been dressed, and a ghost has been switched off.
void BareGround::OnUpdate() {
    SetUpdating(false);
    const Vector3 center = Position();
    const Vector3 right = Object().Right();
    const Vector3 front = Object().Forward();
    for (GroundCover* cover : GroundCover::GetAll()) {
        const Vector3 offset = (cover->Position() - center).Flat();
        // Measured along the building's own axes, so a turned building clears a turned rectangle.
        // With a `size.x` of 4 and a radius of 0.5, covers nearer than 2.5 to the middle line pass
        // this half of the test.
        if (std::abs(Dot(offset, right)) < size.x / 2 + cover->radius &&
            std::abs(Dot(offset, front)) < size.y / 2 + cover->radius) {
            cover->CountBuildings(1);
            hidden.emplace_back(cover);
        }
    }
}

void BareGround::OnDisable() {
    for (GroundCover* cover : hidden) {
        if (cover) cover->CountBuildings(-1);
    }
    // Emptied so that no cover is released twice if the building is enabled and disabled again.
    hidden.clear();
}

}  // namespace Marrowvale
