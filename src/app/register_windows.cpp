/*
 * Registers the shared interface classes of core/ui, which come before the more specific panels in
 * RegisterClasses. The blocks are panels, slots and small widgets, tooltips, and last the message
 * and event types.
 */
#include "app/registration.h"
#include "core/ui/amount_slots.h"
#include "core/ui/back_key_closes.h"
#include "core/ui/bars.h"
#include "core/ui/black_panel.h"
#include "core/ui/item_slots.h"
#include "core/ui/message_panel.h"
#include "core/ui/select_panel.h"
#include "core/ui/small_widgets.h"
#include "core/ui/the_ui.h"
#include "core/ui/tooltip_box.h"
#include "core/ui/tooltip_target.h"
#include "core/ui/ui_slot_panel.h"
#include "core/ui/warning_banner.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterWindowClasses() {
    Classes::Register<BackKeyCloses>();
    Classes::Register<BarWindow>();
    Classes::Register<BlackPanel>();
    Classes::Register<SelectPanel>();
    Classes::Register<TheUI>();
    Classes::Register<UIPanel>();
    Classes::Register<UISlotPanel>();
    Classes::Register<WarningBanner>();

    Classes::Register<ActionButton>();
    Classes::Register<AmountSlot>();
    Classes::Register<AttributeUI>();
    Classes::Register<CraftSlot>();
    Classes::Register<IntSelector>();
    Classes::Register<ItemIcon>();
    Classes::Register<ItemSlot>();
    Classes::Register<ProgressBar>();
    Classes::Register<ShopItemQuantity>();
    Classes::Register<ShopSlot>();
    Classes::Register<TabFilter>();
    // UISlot and UISlotPanel are distinct types; the panel is in the block above.
    Classes::Register<UISlot>();
    Classes::Register<UsedItemSlot>();

    Classes::Register<TooltipBox>();
    Classes::Register<TooltipTarget>();
    Classes::Register<TooltipTargetUI>();

    // The types ending in DataEventSO have no headers named after them. Their names follow the
    // definition classes registered in RegisterCoreClasses, but they are types of their own.
    Classes::Register<AttributeDataEventSO>();
    Classes::Register<ColonistDataEventSO>();
    Classes::Register<ConstructionDataEventSO>();
    Classes::Register<GroupDataEventSO>();
    Classes::Register<MessageLine>();
    Classes::Register<MessagePanel>();
    Classes::Register<TechDataEventSO>();
}

}  // namespace Marrowvale
