#include "app/registration.h"
#include "platform/resource/classes.h"
#include "platform/resource/template.h"

namespace Marrowvale {

void RegisterPlatformClasses() {}

}  // namespace Marrowvale
