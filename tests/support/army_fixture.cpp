/*
 * Sets up a small colony with an army from definitions and templates written in this code, so that
 * tests do not depend on the shipped data. StartColony registers the templates and starts the
 * game, and has to run before the other helpers, which look up definitions and managers that exist
 * only from then on. Enlist and PassMidnight each end with a Step, so the game has reacted by the
 * time they return.
 */
#include "support/army_fixture.h"

#include "platform/resource/resources.h"

namespace Marrowvale {

namespace {

// The entries refer to one another by id: a levy wears the skin "young" and grows into a footman,
// and a rider requires the footman. Renaming one means changing its references too.
constexpr char kDefinitions[] = R"(
GroupData: {food: {}, grain: {}, soldier: {}, melee_soldier: {}, soldier_cavalry: {}}
ItemData: {coin: {}, silk: {}, barley: {groups: [grain]}, soldier: {groups: [soldier]}}
ItemUseData: {bread: {groups: [food], hunger: 20, health: 10}}
SoldierItemData:
  footman: {groups: [soldier, melee_soldier], trade_cost: 25}
  levy: {groups: [soldier, melee_soldier], trade_cost: 9}
  rider: {groups: [soldier, soldier_cavalry], trade_cost: 25, craft_requirements: ["SoldierItemData:footman"]}
AttributeData:
  health: {type: Health, value_per_hour: 50}
  hunger: {type: Hunger, value_per_hour: -1, low_threshold: 40, deplete_hp_loss: -2}
SoldierSkinData:
  plain: {skin_template: test/look, names: [Ali, Omar]}
  young: {grow_to: [plain]}
SoldierData:
  footman: {template: test/soldier, skins: [plain], armor: 3, groups: [soldier]}
  levy: {template: test/soldier, skins: [young], grow_to: ["SoldierData:footman"], grow_time: 1}
  rider: {template: test/soldier}
CityData:
  home: {owner: home, ColonySceneName: test}
  north: {owner: north, loot_items: {silk: 7}}
  south: {owner: south}
  east: {owner: east}
  west: {owner: west}
ActionAttack: {attack: {}}
SoldierWorkFight: {defend: {range: 50, action_attack: attack}}
)";

constexpr char kSoldier[] = R"(
UniqueID: {}
Selectable: {}
Interactable: {use_range: 1}
Character: {move_speed: 5}
CharacterAttack: {}
Inventory: {global: false}
SoldierDestructible: {target_team: Ally}
Soldier: {}
SoldierAttribute: {attributes: [health, hunger], food_group: food}
)";

// The box is 1 high and centred at -0.5, which puts the top of the floor at exactly y = 0.
constexpr char kScene[] = R"(Floor: {layer: Floor, BoxCollider: {center: [0, -0.5, 0], size: [600, 1, 600]}}
Stock: {Inventory: {}, BarrackInventory: {}}
Managers: {TheControls: {}, SoldierManager: {}, ArmyManager: {}, MapManager: {}}
)";

}  // namespace

void ArmyFixture::StartColony(const std::string& objects) {
    Resources::Provide("templates/test/soldier.yaml", kSoldier);
    Resources::Provide("templates/test/look.yaml", "{tag: look}");
    // `objects` is appended to the scene as text, so its entries must start without indentation.
    StartGame(kDefinitions, kScene + objects);
}

Soldier& ArmyFixture::Enlist(std::string_view kind, int count, Vector3 pos) {
    // `count` must be at least 1, since the last soldier created is returned by reference.
    Soldier* last = nullptr;
    while (count-- > 0) last = Soldier::Create(SoldierData::Get(kind), pos);
    Step();
    return *last;
}

void ArmyFixture::PassMidnight() {
    // Moves the clock to the very end of the day, so that the following Step crosses into the
    // next.
    Saved().day_time = TheGame::kHoursPerDay;
    Step();
}

std::string ArmyFixture::Counts() {
    std::string text;
    for (const auto& [unit, count] : SoldierManager::Get()->GetDifferentSoldierNum())
        text += (text.empty() ? "" : ", ") + unit->id + " " + std::to_string(count);
    return text;
}

}  // namespace Marrowvale
