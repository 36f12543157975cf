#include "app/registration.h"
#include "interface/hud/main_bar.h"
#include "interface/hud/pause_menu.h"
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
    Classes::Register<TechPanel>();
    Classes::Register<TechSlot>();
    Classes::Register<TechSlotButton>();
    Classes::Register<WarePanel>();
    Classes::Register<BarButton>();
    Classes::Register<MainBar>();
    Classes::Register<PauseMenu>();
}

}  // namespace Marrowvale
