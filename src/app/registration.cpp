#include "app/registration.h"

#include "app/stroller.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterClasses() {
    RegisterPlatformClasses();
    RegisterCoreClasses();
    RegisterWindowClasses();
    RegisterWorldClasses();
    RegisterUnitClasses();
    RegisterColonistClasses();
    RegisterBattleClasses();
    RegisterArmyClasses();
    RegisterNetworkClasses();
    RegisterEventClasses();
    RegisterInterfaceClasses();
    RegisterPanelClasses();
    RegisterFrontEndClasses();
    Classes::Register<Stroller>();
}

}  // namespace Marrowvale
