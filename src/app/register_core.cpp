#include "app/registration.h"
#include "core/save/unique_id.h"
#include "core/services/game_tool.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterCoreClasses() {
    Classes::Register<MapMinimapWrap>();
    Classes::Register<UniqueID>();
}

}  // namespace Marrowvale
