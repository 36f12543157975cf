#include "app/registration.h"
#include "interface/panels/build_menu.h"
#include "interface/panels/upgrade_menu.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterPanelClasses() {
    Classes::Register<BuildInfoPanel>();
    Classes::Register<BuildPanel>();
    Classes::Register<GhostControls>();
    Classes::Register<UpgradeInfoPanel>();
    Classes::Register<UpgradePanel>();
}

}  // namespace Marrowvale
