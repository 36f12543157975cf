#include "app/registration.h"
#include "interface/hud/main_bar.h"
#include "interface/hud/pause_menu.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterInterfaceClasses() {
    Classes::Register<BarButton>();
    Classes::Register<MainBar>();
    Classes::Register<PauseMenu>();
}

}  // namespace Marrowvale
