/*
 * Founds a small colony on a flat floor from definitions and templates kept here, so that tests
 * can rely on known numbers. StartColony registers the templates and then starts the game with the
 * standard scene plus whatever the test adds. Settle and Named work on that running scene and must
 * come after it.
 */
#include "support/colony_fixture.h"

#include "platform/resource/resources.h"

namespace Marrowvale {

namespace {

// The base `_need` sets the hourly rates to 0, so health, hunger, energy and happiness stay put
// until a test changes them. Heat alone overrides its rate, with -2 an hour. A child grows into a
// feller, who starts at felling level 3 and has a gathering bonus of his own.
constexpr char kDefinitions[] = R"(
GroupData: {food: {}, timber: {}, pack: {}, herd: {}, tech_basic: {}}
TechData: {tech_folk_literature: {groups: [tech_basic]}, tech_optics: {}}
ItemData: {wood: {groups: [timber]}, stone: {}}
ItemUseData:
  crumb: {groups: [food], hunger: 1, priority: 5}
  bread: {groups: [food], hunger: 20, health: 10}
AttributeData:
  _need: {value_per_hour: 0, value_per_hour_low: 0, value_per_hour_extra_factory: 0, deplete_hp_loss: 0}
  health: {extends: _need, type: Health}
  hunger: {extends: _need, type: Hunger, low_status: {en: Hungry, zh: 饿}, deplete_hp_loss: -25, deplete_move_mult: 0.5}
  energy: {extends: _need, type: Energy, low_status: {en: Tired, zh: 累}, deplete_move_mult: 0.5}
  happiness: {extends: _need, type: Happiness}
  heat: {extends: _need, type: Heat, start_value: 1, value_per_hour: -2, low_status: {en: Hot, zh: 热}}
LevelData:
  felling: {xp_per_level: 100, level_max: 5, bonus: GatherSpeed, bonus_value: 0.1, bonus_target: timber}
ColonistSkinData:
  grown: {skin_template: test/colonist, names: [Ali, Omar], zh_names: [阿里, 奥马尔]}
  small: {skin_template: test/colonist, names: [Nura], zh_names: [努拉], grow_to: [grown]}
ColonistData:
  settler: {skins: [grown]}
  feller: {skins: [grown], starting_levels: {felling: 3}, bonus: GatherSpeed, bonus_value: 0.5, bonus_target: timber}
  child: {skins: [small], grow_to: [feller], grow_time: 0.1}
ConstructionData: {hut: {}}
NPCData: {guest: {template: test/guest}}
ActionAttack: {attack: {}}
ActionGather: {gather: {}}
ActionStore: {store: {}}
ActionTake: {take: {}}
ActionSleep: {sleep: {health_increase: 20}, rest: {happy_increase: 20}}
WorkHarvest: {harvest: {priority: 1, range: 50, action_gather: gather, action_attack: attack, action_take: take}}
WorkFight: {fight: {priority: 2, range: 10, action_attack: attack}}
)";

// Each name becomes a path under templates/test, so "walker" is what the others extend as
// test/walker. A tree takes its uid from whoever places it, which lets a test choose the uid.
constexpr std::pair<const char*, const char*> kTemplates[] = {
    {"walker", "{UniqueID: {}, Selectable: {}, Interactable: {use_range: 1}, Character: {move_speed: 5}}"},
    {"guest", "{extends: test/walker, NPC: {}}"},
    {"colonist", R"(
extends: test/walker
Inventory: {global: false, cargo_max: 5}
CharacterAttack: {}
ColonistDestructible: {target_team: Ally}
Colonist: {}
ColonistAttribute:
  {attributes: [health, hunger, energy, happiness], levels: [felling], food_group: food, autoSleep: sleep,
   autoHappySleep: rest})"},
    {"beast", R"(
extends: test/walker
Interactable: {actions: [attack]}
CharacterAttack: {}
Destructible: {target_team: Enemy, target_group: pack, hp: 1000}
Enemy: {wander: None, walk_speed: 1, run_speed: 2})"},
    {"tree", R"(
UniqueID: {uid: $uid}
Selectable: {groups: [timber]}
Interactable: {use_range: 1, actions: [gather]}
Workable: {workers: 1}
Gatherable: {item: wood, harvest_speed: 5})"},
};

constexpr char kScene[] = R"(Floor: {layer: Floor, BoxCollider: {center: [0, -0.5, 0], size: [600, 1, 600]}}
Stock: {Inventory: {}}
Managers: {TheControls: {}, TechManager: {}, ColonistManager: {}, ColonyManager: {attributes: [heat]}}
)";

}  // namespace

void ColonyFixture::StartColony(const std::string& objects) {
    // All templates are registered before the game starts, because the definitions and the test's
    // own objects refer to them by path.
    for (const auto& [name, text] : kTemplates)
        Resources::Provide(std::string("templates/test/") + name + ".yaml", text);
    // The test's objects continue the scene's text, so they have to be written as further roots,
    // without indentation.
    StartGame(kDefinitions, kScene + objects);
}

Colonist& ColonyFixture::Settle(Vector3 pos, std::string_view kind) {
    Colonist& colonist = *Colonist::Create(ColonistData::Get(kind), pos);
    // One step lets the new colonist start up before the test uses it.
    Step();
    return colonist;
}

Interactable* ColonyFixture::Named(std::string_view name) {
    // The scene must hold an object of this name, as the result of the search is used directly.
    return Scene::FindNamed(name)->GetComponent<Interactable>();
}

}  // namespace Marrowvale
