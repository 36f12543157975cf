/*
 * Registers the classes of the trade windows, the HUD and the overviews. Panels opened for a
 * selected thing or person have a list of their own in RegisterPanelClasses.
 */
#include "app/registration.h"
#include "interface/hud/colony_attribute_ui.h"
#include "interface/hud/game_ui.h"
#include "interface/hud/hp_bar.h"
#include "interface/hud/idle_button.h"
#include "interface/hud/inventory_ui.h"
#include "interface/hud/main_bar.h"
#include "interface/hud/pause_menu.h"
#include "interface/hud/quest_ui.h"
#include "interface/overviews/economy_panel.h"
#include "interface/overviews/work_panel.h"
#include "interface/trade/buy_tech_panel.h"
#include "interface/trade/exchange_panel.h"
#include "interface/trade/shop_panel.h"
#include "interface/trade/tech_panel.h"
#include "interface/trade/tech_slot.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterInterfaceClasses() {
    Classes::Register<BuyTechPanel>();
    Classes::Register<ExchangePanel>();
    Classes::Register<ShopPanel>();
    // Progression looks for a component named TechPanel in the research window and reads its
    // random_techs. Were the name not found there, FieldOf would give null and no rare study would
    // be offered.
    Classes::Register<TechPanel>();
    Classes::Register<TechSlot>();
    Classes::Register<TechSlotButton>();
    // WarePanel has no header named after it; its declaration comes in through the includes above.
    Classes::Register<WarePanel>();
    Classes::Register<BarButton>();
    Classes::Register<MainBar>();
    Classes::Register<PauseMenu>();
    Classes::Register<ColonyAttributeUI>();
    Classes::Register<GameUI>();
    Classes::Register<HPBar>();
    Classes::Register<IdleButton>();
    Classes::Register<InventoryUI>();
    Classes::Register<QuestLine>();
    Classes::Register<QuestUI>();
    Classes::Register<EconomyLine>();
    Classes::Register<EconomyPanel>();
    Classes::Register<WorkLine>();
    Classes::Register<WorkPanel>();
}

}  // namespace Marrowvale
