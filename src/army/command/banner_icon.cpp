#include "army/command/banner_icon.h"

#include "platform/resource/fields.h"

namespace Marrowvale {

void BannerIcon::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("listenCircle", listenCircle);
}

void BannerIcon::SetListening(bool on) {
    if (listenCircle) listenCircle->SetActive(on);
}

}  // namespace Marrowvale
