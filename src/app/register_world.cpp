/*
 * Registers the building, economy, production, research and nature classes in two alphabetical
 * blocks, the second for land and its generation. Progression::Survey looks for several of these
 * components by name when it reads a blueprint, so a renamed class needs a look there too.
 */
#include "app/registration.h"
#include "platform/resource/classes.h"
#include "world/buildings/bonus_aura.h"
#include "world/buildings/faith_architecture.h"
#include "world/buildings/headquarter.h"
#include "world/buildings/house.h"
#include "world/buildings/storage.h"
#include "world/buildings/tower_attack.h"
#include "world/construction/buildable.h"
#include "world/construction/construction.h"
#include "world/construction/create_wall.h"
#include "world/economy/inventory.h"
#include "world/economy/trader.h"
#include "world/nature/biome_generator.h"
#include "world/nature/ground_cover.h"
#include "world/nature/spawner.h"
#include "world/objects/interactable.h"
#include "world/objects/item.h"
#include "world/objects/light_control.h"
#include "world/objects/selectable.h"
#include "world/objects/spawnable.h"
#include "world/objects/wander.h"
#include "world/production/factory.h"
#include "world/production/gatherable.h"
#include "world/production/workable.h"
#include "world/production/zone.h"
#include "world/research/tech.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {

void RegisterWorldClasses() {
    Classes::Register<BonusAura>();
    Classes::Register<Buildable>();
    // Survey reads its data field and gains what that names.
    Classes::Register<Construction>();
    Classes::Register<CreateWall>();
    Classes::Register<Exchange>();
    // What its items field names goes on offer and still has to be afforded.
    Classes::Register<Factory>();
    Classes::Register<FaithArchitecture>();
    // Its mere presence on a surveyed object sets has_mine; Survey reads none of its fields.
    Classes::Register<GatherBuilding>();
    Classes::Register<Gatherable>();
    Classes::Register<Headquarter>();
    Classes::Register<House>();
    Classes::Register<Interactable>();
    // SurveyWares gains what its starting_items, common_item_sets and special_group name.
    Classes::Register<Inventory>();
    Classes::Register<Item>();
    Classes::Register<LightControl>();
    // A deposit entry in its groups is what makes Survey hold back the object's Gatherable item as
    // ore.
    Classes::Register<Selectable>();
    Classes::Register<Spawnable>();
    Classes::Register<Storage>();
    Classes::Register<Tech>();
    Classes::Register<TechManager>();
    Classes::Register<TowerAttack>();
    Classes::Register<Trader>();
    Classes::Register<Wander>();
    Classes::Register<Workable>();
    Classes::Register<Zone>();

    Classes::Register<BareGround>();
    // Progression::SurveyLand goes from BiomeData through BiomeSpawnData to the object template of
    // each spawn.
    Classes::Register<BiomeData>();
    Classes::Register<BiomeGenerator>();
    Classes::Register<BiomeSpawnData>();
    Classes::Register<Clearing>();
    Classes::Register<GeneratorObject>();
    Classes::Register<GroundCover>();
    Classes::Register<Spawner>();
    Classes::Register<SpawnFX>();
}

}  // namespace Marrowvale
