#include "app/registration.h"

namespace Marrowvale {

void RegisterClasses() {
    RegisterPlatformClasses();
    RegisterCoreClasses();
}

}  // namespace Marrowvale
