#include "app/registration.h"

#include "app/stroller.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterClasses() {
    RegisterPlatformClasses();
    RegisterCoreClasses();
    RegisterWorldClasses();
    RegisterNetworkClasses();
    Classes::Register<Stroller>();
}

}  // namespace Marrowvale
