/*
 * Runs the registration functions of the separate areas one after another, from the platform up to
 * the front end, so that callers need a single call.
 */
#include "app/registration.h"

namespace Marrowvale {

void RegisterClasses() {
    RegisterPlatformClasses();
    RegisterCoreClasses();
    RegisterWindowClasses();
    RegisterWorldClasses();
    RegisterUnitClasses();
    RegisterColonistClasses();
    RegisterBattleClasses();
    RegisterBattlefieldClasses();
    RegisterArmyClasses();
    RegisterNetworkClasses();
    RegisterEventClasses();
    RegisterInterfaceClasses();
    RegisterPanelClasses();
    RegisterFrontEndClasses();
}

}  // namespace Marrowvale
