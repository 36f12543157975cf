/*
 * Registers the colonist, creature and area classes, which come from both the units and the world
 * folders.
 */
#include "app/registration.h"
#include "platform/resource/classes.h"
#include "units/colonists/colonist_attribute.h"
#include "units/colonists/colonist_manager.h"
#include "units/colonists/colony_manager.h"
#include "units/creatures/enemy.h"
#include "units/creatures/npc.h"
#include "world/areas/pioneer_flag.h"
#include "world/areas/region.h"

namespace Marrowvale {

void RegisterColonistClasses() {
    // Progression::Survey reads the data field of a component named Colonist and gains what it
    // names.
    Classes::Register<Colonist>();
    Classes::Register<ColonistAttribute>();
    Classes::Register<ColonistManager>();
    Classes::Register<ColonyManager>();
    Classes::Register<Enemy>();
    Classes::Register<NPC>();
    Classes::Register<PioneerFlag>();
    // Region and PioneerFlag are world classes, yet RegisterWorldClasses does not list them.
    Classes::Register<Region>();
}

}  // namespace Marrowvale
