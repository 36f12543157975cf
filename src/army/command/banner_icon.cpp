/*
 * Sets the mark at one of two heights above its parent, and shows or hides the circle of a
 * listening division.
 */
#include "army/command/banner_icon.h"

#include "platform/resource/fields.h"

namespace Marrowvale {

void BannerIcon::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("listenCircle", listenCircle);
    fields("height", height);
    fields("mounted_height", mounted_height);
    fields.Operation("SetMounted", this, &BannerIcon::SetMounted);
}

void BannerIcon::SetMounted(bool mounted) {
    // Replaces the whole local position, so any sideways offset is lost.
    Object().SetLocalPosition(Vector3::Up() * (mounted ? mounted_height : height));
}

void BannerIcon::SetListening(bool on) {
    if (listenCircle) listenCircle->SetActive(on);
}

}  // namespace Marrowvale
