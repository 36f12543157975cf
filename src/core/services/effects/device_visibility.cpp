/*
 * Checks the platform once, at start, and deactivates the object if the flag for that platform is
 * false.
 */
#include "core/services/effects/device_visibility.h"

#include "core/game/the_game.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

void DeviceVisibility::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("desktop", desktop);
    fields("mobile", mobile);
}

void DeviceVisibility::OnStart() {
    if (!(TheGame::IsMobile() ? mobile : desktop)) Object().SetActive(false);
}

}  // namespace Marrowvale
