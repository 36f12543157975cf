/*
 * Registers what units do and are made of, in three alphabetical blocks: actions, works, then
 * character, equipment and combat classes. It runs before the colonist, battle and army lists.
 */
#include "app/registration.h"
#include "platform/resource/classes.h"
#include "units/actions/action_attack.h"
#include "units/actions/action_build.h"
#include "units/actions/action_factory.h"
#include "units/actions/action_gather.h"
#include "units/actions/action_move.h"
#include "units/actions/action_sleep.h"
#include "units/actions/action_store.h"
#include "units/actions/action_take.h"
#include "units/actions/action_use.h"
#include "units/actions/action_visit.h"
#include "units/character/carried_load.h"
#include "units/character/character.h"
#include "units/character/character_anim.h"
#include "units/character/character_attack.h"
#include "units/character/character_equip.h"
#include "units/character/character_pathfind.h"
#include "units/combat/person_destructible.h"
#include "units/combat/projectile.h"
#include "units/jobs/work_fight.h"
#include "units/jobs/works.h"

namespace Marrowvale {

void RegisterUnitClasses() {
    // The action block does not hold every action: ActionBarrack is registered by
    // RegisterArmyClasses, next to the barrack classes.
    Classes::Register<ActionAttack>();
    Classes::Register<ActionBuild>();
    Classes::Register<ActionExchange>();
    Classes::Register<ActionFactory>();
    Classes::Register<ActionGather>();
    Classes::Register<ActionMove>();
    Classes::Register<ActionShop>();
    Classes::Register<ActionSleep>();
    Classes::Register<ActionStore>();
    Classes::Register<ActionTake>();
    // ActionTech, like ActionExchange and ActionShop, has no header named after it; look for it
    // through the includes above.
    Classes::Register<ActionTech>();
    Classes::Register<ActionUse>();

    Classes::Register<WorkBuild>();
    Classes::Register<WorkFactory>();
    Classes::Register<WorkFight>();
    Classes::Register<WorkHarvest>();

    Classes::Register<CarriedLoad>();
    Classes::Register<Character>();
    Classes::Register<CharacterAnim>();
    Classes::Register<CharacterAttack>();
    Classes::Register<CharacterEquip>();
    Classes::Register<CharacterPathfind>();
    // ColonistDestructible stands beside Destructible with a call of its own, while
    // SoldierDestructible is left to the army list.
    Classes::Register<ColonistDestructible>();
    Classes::Register<Destructible>();
    Classes::Register<EquipAttach>();
    Classes::Register<EquipItem>();
    Classes::Register<EquipWeapon>();
    Classes::Register<Projectile>();
}

}  // namespace Marrowvale
