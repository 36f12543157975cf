#include "app/registration.h"

namespace Marrowvale {

void RegisterClasses() {
    RegisterPlatformClasses();
}

}  // namespace Marrowvale
