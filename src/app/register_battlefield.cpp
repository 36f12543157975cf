/*
 * Registers the avatar, battle and battle interface classes. Unlike the army list, it does not
 * part interface classes from the others: all stand in one alphabetical run.
 */
#include "app/registration.h"
#include "army/avatar/avatar_camera.h"
#include "army/avatar/avatar_controller.h"
#include "army/avatar/avatar_inventory.h"
#include "army/avatar/view_mode_change.h"
#include "army/battle/battle_manager.h"
#include "army/battle/battle_musics.h"
#include "army/battle/grounded.h"
#include "army/battle/loot_chest.h"
#include "army/battle/soldier_state.h"
#include "interface/battle/avatar_hud.h"
#include "interface/battle/battle_messages.h"
#include "interface/battle/custom_battle.h"
#include "interface/battle/equipment_panel.h"
#include "interface/battle/hot_key.h"
#include "interface/battle/loot_panel.h"
#include "interface/battle/order_bar.h"
#include "interface/battle/touch_controls.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterBattlefieldClasses() {
    // Its Describe marks the avatar field as required, so content that uses this component has to
    // supply one.
    Classes::Register<AvatarCamera>();
    Classes::Register<AvatarController>();
    Classes::Register<AvatarHud>();
    Classes::Register<AvatarInventory>();
    Classes::Register<BattleManager>();
    Classes::Register<BattleMusics>();
    Classes::Register<CustomBattle>();
    // EquipmentLine and EquipmentSlot have no headers named after them, unlike EquipmentPanel, so
    // look for their declarations in the headers included above.
    Classes::Register<EquipmentLine>();
    Classes::Register<EquipmentPanel>();
    Classes::Register<EquipmentSlot>();
    Classes::Register<Grounded>();
    Classes::Register<HolsterUI>();
    Classes::Register<HotKey>();
    Classes::Register<KillMessagesUI>();
    Classes::Register<LeftBottomMessages>();
    Classes::Register<LootChest>();
    Classes::Register<LootLine>();
    Classes::Register<LootPanel>();
    Classes::Register<OrderBar>();
    Classes::Register<PlayerKillDmageUI>();
    Classes::Register<PlayerState>();
    // Registered separately from PlayerState; the two are distinct types with a call each.
    Classes::Register<SoldierState>();
    Classes::Register<SoldiersStatsUI>();
    Classes::Register<TouchControls>();
    Classes::Register<ViewModeButton>();
    Classes::Register<ViewModeChange>();
}

}  // namespace Marrowvale
