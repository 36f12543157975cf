#include "app/registration.h"
#include "core/save/unique_id.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterCoreClasses() {
    Classes::Register<UniqueID>();
}

}  // namespace Marrowvale
