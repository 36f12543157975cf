/*
 * Registers the classes of the army layer and then those of its interface, one call per type,
 * after the battle and battlefield classes in RegisterClasses.
 */
#include "app/registration.h"
#include "army/map/army_manager.h"
#include "army/map/map_city_ai.h"
#include "army/soldiers/barrack_inventory.h"
#include "army/soldiers/soldier_attribute.h"
#include "army/soldiers/soldier_destructible.h"
#include "army/soldiers/soldier_manager.h"
#include "army/soldiers/soldier_orders.h"
#include "interface/army/barrack_panel.h"
#include "interface/army/gift_slots.h"
#include "interface/army/map_panel.h"
#include "interface/army/soldier_panel.h"
#include "interface/army/soldiers_ui.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterArmyClasses() {
    Classes::Register<ActionBarrack>();
    Classes::Register<ArmyManager>();
    Classes::Register<Barrack>();
    Classes::Register<BarrackHouse>();
    // Progression::Survey looks for a component named BarrackInventory and puts its starting_items
    // on offer, to be had for their cost.
    Classes::Register<BarrackInventory>();
    Classes::Register<MapCityAi>();
    Classes::Register<Soldier>();
    Classes::Register<SoldierAttribute>();
    Classes::Register<SoldierDestructible>();
    Classes::Register<SoldierManager>();
    // A type of its own beside WorkFight, which RegisterUnitClasses takes care of.
    Classes::Register<SoldierWorkFight>();

    // The interface block; like the one above, it is kept in alphabetical order.
    Classes::Register<BarrackPanel>();
    Classes::Register<GiftItemSlot>();
    Classes::Register<MapGiftPanel>();
    Classes::Register<MapPanel>();
    Classes::Register<SoldierLine>();
    Classes::Register<SoldierLineCostSlot>();
    Classes::Register<SoldierPanel>();
    Classes::Register<SoldiersUI>();
}

}  // namespace Marrowvale
