/*
 * Registers the multiplayer classes of the army code; NetworkObject and NetworkRunner are left to
 * RegisterPlatformClasses, which runs earlier.
 */
#include "app/registration.h"
#include "army/network/multi_player_basic_spawner.h"
#include "army/network/simple_player_controller.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterNetworkClasses() {
    Classes::Register<MultiPlayerBasicSpawner>();
    Classes::Register<NetworkAvatarLook>();
    Classes::Register<NetworkAvatarMove>();
    Classes::Register<SimplePlayerController>();
}

}  // namespace Marrowvale
