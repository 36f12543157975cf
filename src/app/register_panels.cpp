/*
 * Registers the classes behind the panels folder in one alphabetical list, next to last in
 * RegisterClasses.
 */
#include "app/registration.h"
#include "interface/panels/bag_panels.h"
#include "interface/panels/build_menu.h"
#include "interface/panels/destroy_panel.h"
#include "interface/panels/factory_panel.h"
#include "interface/panels/info_panel.h"
#include "interface/panels/person_panels.h"
#include "interface/panels/place_panels.h"
#include "interface/panels/upgrade_menu.h"
#include "interface/panels/zone_panel.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterPanelClasses() {
    Classes::Register<BagPanel>();
    // A separate type from BagPanel, with its own call; neither call names the other.
    Classes::Register<BagPanel2>();
    Classes::Register<BuildInfoPanel>();
    Classes::Register<BuildPanel>();
    Classes::Register<ColonistPanel>();
    Classes::Register<ConstructingPanel>();
    Classes::Register<DestroyPanel>();
    // The panel only: the Factory component is registered by RegisterWorldClasses.
    Classes::Register<FactoryPanel>();
    Classes::Register<GatherPanel>();
    Classes::Register<GhostControls>();
    Classes::Register<HousePanel>();
    Classes::Register<InfoPanel>();
    Classes::Register<ItemPanel>();
    Classes::Register<LevelsPanel>();
    Classes::Register<PlanPanel>();
    Classes::Register<RepairPanel>();
    // Not to be confused with SoldierPanel, which RegisterArmyClasses takes care of.
    Classes::Register<SoldierInfoPanel>();
    Classes::Register<StoragePanel>();
    Classes::Register<UpgradeInfoPanel>();
    Classes::Register<UpgradePanel>();
    Classes::Register<ZonePanel>();
}

}  // namespace Marrowvale
