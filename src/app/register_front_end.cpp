/*
 * Registers the start menu, city choice and option classes in three blocks. It is the last step of
 * RegisterClasses.
 */
#include "app/registration.h"
#include "army/map/map_manager.h"
#include "interface/front/cheat_panel.h"
#include "interface/front/choose_start_city_panel.h"
#include "interface/front/city_slot.h"
#include "interface/front/image_drap.h"
#include "interface/front/loading.h"
#include "interface/front/option_panel.h"
#include "interface/front/paged_panels.h"
#include "interface/front/save_load_panel.h"
#include "interface/front/setting_panel.h"
#include "interface/front/start_menu_panel.h"
#include "interface/front/start_scene.h"
#include "interface/front/stroller.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterFrontEndClasses() {
    Classes::Register<GamePatternPanel>();
    Classes::Register<IntroCaptions>();
    Classes::Register<Loading>();
    Classes::Register<ScriptDontDestroy>();
    Classes::Register<StartMenuPanel>();
    // Starts out with a speed of 2 and no stops, so a useful route has to be supplied from
    // outside.
    Classes::Register<Stroller>();
    Classes::Register<TheCursor>();
    Classes::Register<TheVideo>();

    Classes::Register<ChooseStartCityPanel>();
    Classes::Register<CityCard>();
    Classes::Register<CitySlot>();
    Classes::Register<CitySlotButton>();
    // Comes from army/map but is listed here with the city choice, while ArmyManager and MapCityAi
    // are left to RegisterArmyClasses.
    Classes::Register<MapManager>();

    Classes::Register<CheatPanel>();
    Classes::Register<HelpPages>();
    Classes::Register<HelpPanel>();
    Classes::Register<HistoryPanel>();
    Classes::Register<ImageDrap>();
    Classes::Register<OptionPanel>();
    Classes::Register<SaveLoadLine>();
    // SaveLoadLine, SaveLoadPanel and SaveQuestion are three types with a call each.
    Classes::Register<SaveLoadPanel>();
    Classes::Register<SaveQuestion>();
    Classes::Register<SettingPanel>();
}

}  // namespace Marrowvale
