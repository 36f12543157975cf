/*
 * Registers the classes from the battle, command and creature folders of the army code in one
 * alphabetical list, ahead of the battlefield and army lists.
 */
#include "app/registration.h"
#include "army/battle/soldier_item_data.h"
#include "army/command/banner_icon.h"
#include "army/command/soldier_agent.h"
#include "army/command/team_ai.h"
#include "army/creature/brain.h"
#include "army/creature/missile.h"
#include "army/creature/mount.h"
#include "army/creature/navigator.h"
#include "army/creature/rider.h"
#include "army/creature/weapon_manager.h"
#include "platform/resource/classes.h"

namespace Marrowvale {

void RegisterBattleClasses() {
    Classes::Register<AIState>();
    Classes::Register<Armor>();
    Classes::Register<BannerIcon>();
    Classes::Register<Brain>();
    Classes::Register<Creature>();
    Classes::Register<DamageDealer>();
    Classes::Register<DamageReceiver>();
    // No header is named after this type; its declaration comes in through one of the includes
    // above.
    Classes::Register<DefaultDivisionAIStates>();
    Classes::Register<FormationAI>();
    Classes::Register<Missile>();
    Classes::Register<Mount>();
    Classes::Register<Navigator>();
    Classes::Register<Rider>();
    Classes::Register<SoldierAgent>();
    // Listed here and not among the item classes of RegisterCoreClasses, as its header belongs to
    // army/battle.
    Classes::Register<SoldierItemData>();
    Classes::Register<TeamAI>();
    Classes::Register<Weapon>();
    Classes::Register<WeaponManager>();
}

}  // namespace Marrowvale
