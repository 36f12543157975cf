/*
 * Sets up a small world in YAML and gives tests the means to fill it and let time pass. The
 * constructor provides the templates, then starts the game on definitions that refer to them by
 * name. Objects come from `Hire` and `Place`, which run a frame before they return, and `RunUntil`
 * steps the engine until a condition holds. Tests rely on the amounts written here, so a changed
 * number can shift what they expect.
 */
#include "support/unit_fixture.h"

#include "core/save/unique_id.h"
#include "platform/resource/resources.h"
#include "units/colonists/colonist.h"

namespace Marrowvale {

namespace {

// The needs have no hourly change, so a value that a test sets stays until something acts on it.
// Rates are per game hour: `sleep` restores 500 health an hour, which is 500 / 25 = 20 a second.
constexpr char kDefinitions[] = R"(
GroupData: {food: {}, timber: {}, tool_axe: {}, ammunition: {}, pack: {}}
ItemData:
  wood: {groups: [timber], template: test/pile}
  stone: {}
  plank: {craft_duration: 0.01}
ItemUseData: {bread: {groups: [food], hunger: 20}}
ItemEquipData:
  axe: {groups: [tool_axe], equip_slot: Hand, equip_template: equipment/axe}
  iron_axe:
    {groups: [tool_axe], equip_slot: Hand, equip_template: equipment/iron_axe, bonus: GatherSpeed, bonus_value: 0.5,
     bonus_target: timber}
  spear: {equip_type: WeaponMelee, equip_slot: Hand, attack_damage: 7, attack_range: 2, equip_template: equipment/spear}
  bow: {equip_type: WeaponRanged, equip_slot: Bow, attack_damage: 10, attack_range: 12, projectile_group: ammunition}
  boots: {equip_slot: Feet, equip_template: equipment/boots}
ItemProjData:
  arrow: {groups: [ammunition], equip_slot: Ammo, equip_stack: 2, damage_bonus: 1, projectile_template: projectiles/arrow}
LootData: {kindling: {items: {wood: 1}}}
SpawnData: {beast: {template: test/beast}, bag: {is_colonist_loot: true}}
ConstructionData: {sawpit: {template: test/sawpit, craft_items: {wood: 5, stone: 1}, craft_duration: 0.02}}
AttributeData:
  _need: {value_per_hour: 0, value_per_hour_low: 0, value_per_hour_extra_factory: 0, deplete_hp_loss: 0}
  health: {extends: _need, type: Health}
  hunger: {extends: _need, type: Hunger}
ColonistSkinData: {plain: {skin_template: test/colonist}}
ColonistData: {settler: {skins: [plain]}}
ActionAttack: {attack: {}}
ActionBuild: {build: {}}
ActionFactory: {factory: {}}
ActionGather: {gather: {}}
ActionMove: {move: {}}
ActionShop: {shop: {}}
ActionSleep: {sleep: {health_increase: 500, anim: sleep}, doze: {anim: sleep}}
ActionStore: {store: {}}
ActionTake: {take: {action_return: store}}
ActionUse: {eat: {item_group: food, item_attribute: Hunger}}
WorkBuild: {job_build: {priority: 3, action_build: build}}
WorkFactory: {job_factory: {priority: 2}}
WorkFight: {job_fight: {priority: 4, range: 5}}
WorkHarvest: {job_harvest: {priority: 1, action_gather: gather, action_attack: attack, action_take: take}}
)";

// `pile` is provided as `templates/test/pile.yaml`, which the definitions call `test/pile`. The
// colonist's automatic eating, sleeping and leisure are off, so they can't cut into the orders of
// a test.
constexpr std::pair<const char*, const char*> kTemplates[] = {
    {"colonist", R"(
extends: units/walker
Character: {move_speed: 4}
Inventory: {global: false, cargo_max: 5}
CharacterAttack: {}
CharacterEquip: {default_items: [axe]}
EquipAttach: [{slot: Hand}, {slot: Feet}]
ColonistDestructible: {target_team: Ally, loots: [bag], destroy_delay: 1}
Colonist: {}
ColonistAttribute: {attributes: [health, hunger], auto_eat: false, auto_sleep: false, auto_happy: false}
children: {Load: {AttachFX: {id: carry}}})"},
    {"beast", R"(
extends: units/walker
Interactable: {actions: [attack]}
CharacterAttack: {}
Destructible: {target_team: Enemy, hp: 1000})"},
    {"pile", "{UniqueID: {}, Selectable: {}, Interactable: {use_range: 1, actions: [take]}, Item: {}}"},
    {"sawpit", R"(
UniqueID: {}
Selectable: {}
Interactable: {use_range: 2, actions: [build, factory]}
Construction: {data: sawpit}
Buildable: {}
Destructible: {target_team: Ally}
Workable: {}
Inventory: {global: false}
Factory: {items: [plank], default_item: plank})"},
};

// The floor is 1 thick and centred at -0.5, so its top lies at height 0. It is far wider than the
// navigation mesh: x = 200 still has ground beneath it, but no path leads there.
constexpr char kScene[] = R"(Floor: {layer: Floor, BoxCollider: {center: [0, -0.5, 0], size: [600, 1, 600]}}
Stock: {Inventory: {}}
Managers: {TheControls: {}, TechManager: {}, NavMesh: {size: 60}}
)";

}  // namespace

UnitFixture::UnitFixture() {
    for (const auto& [name, text] : kTemplates) {
        Resources::Provide(std::string("templates/test/") + name + ".yaml", text);
    }
    StartGame(kDefinitions, kScene);
}

Character& UnitFixture::Hire(Vector3 pos) {
    const Colonist& colonist = *Colonist::Create(ColonistData::Get("settler"), pos);
    Step();
    return *colonist.GetCharacter();
}

SceneObject& UnitFixture::Place(Vector3 pos, const std::string& components) {
    SceneObject& object =
        Spawn("{UniqueID: {uid: u" + UniqueID::GenerateUniqueID() + "}, Selectable: {}, " + components + "}");
    // Set before the frame below, so that the object's first update already finds it in place.
    object.SetPosition(pos);
    Step();
    return object;
}

Interactable* UnitFixture::PlaceTarget(Vector3 pos, const std::string& components) {
    return Place(pos, components).GetComponent<Interactable>();
}

// The condition is checked before the first frame, so one that already holds costs 0 seconds. It
// is asked once more after the loop and must bear repeated calls. The result is in real seconds:
// at game speed 4, a result of 0.5 means 2 seconds of game time. A timeout is recorded without
// ending the test.
float UnitFixture::RunUntil(const std::function<bool()>& done, float limit, float frame) {
    float seconds = 0;
    for (; !done() && seconds < limit; seconds += frame) Step(frame);
    EXPECT_TRUE(done()) << "still waiting after " << limit << " seconds";
    return seconds;
}

}  // namespace Marrowvale
