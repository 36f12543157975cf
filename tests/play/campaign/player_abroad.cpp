/*
 * Deals with foreign cities through the world map, clicking as a player would. Both errands begin
 * by picking the city on the map. One sends gifts, forms an alliance and closes the map; the other
 * goes through a battle scene and back, and looks at the loot only once the colony's own scene is
 * up again.
 */
#include <fmt/core.h>

#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "core/data/city_data.h"
#include "core/data/item_data.h"
#include "interface/army/map_panel.h"
#include "platform/scene/scene.h"
#include "platform/ui/input_field.h"
#include "play/campaign/player.h"

namespace Marrowvale {
namespace {

constexpr float kLongestBattle = 400;  // seconds

}  // namespace

void Player::PickOnTheMap(const CityData& city) {
    Click({"World", "地图"});
    Click(Label::Icon("cities/" + city.id).In(*MapPanel::Get()->Object().FindChild("Map")).Nth(0));
}

void Player::Befriend(const CityData& city, std::string_view gift) {
    const MapPanel& map = *MapPanel::Get();
    const int lacking = MapManager::kBestRelationship - MapManager::Get()->GetCityRelationship(&city);
    const int worth = ItemUseData::Get(gift)->gift;
    PickOnTheMap(city);
    Click({"Send a gift", "赠礼"});
    Click(Label::Icon(fmt::format("items/{}", gift)).In(*map.GiftItems));
    // Rounds the count up so that the gifts cover what is lacking: 45 at a worth of 10 gives (45 +
    // 9) / 10 = 5. The field is found by the text it shows at the moment.
    TypeInto(Label::Exactly(map.gifiCountInput->GetText()).In(*map.gifiCountInput),
             std::to_string((lacking + worth - 1) / worth));
    Click({"Send", "送出"});
    Click({"Form alliance", "结盟"});
    Shot("allied");
    Close(map);
}

bool Player::Raid(const CityData& city) {
    const std::string colony = Scene::Name();
    const std::string battlefield = city.BattleSceneName;
    PickOnTheMap(city);
    Click({"Raid", "劫掠"});
    Shot("raid_question");
    Click({"March", "出征"});
    WaitFor({"Enter", "进入"});
    Click({"Enter", "进入"});
    WaitForScene(battlefield);
    Wait(2);
    Shot("drawn_up");

    Press(Key::Digit0);
    Press(Key::F3);
    const Label home("Return Home", "返回聚落");
    WaitFor(home, kLongestBattle);
    Shot("outcome");
    Click(home);
    WaitForScene(colony);
    Wait(1);
    if (ArmyManager::loots.empty()) return false;
    Shot("spoils");
    Click({"Collect All", "全部收取"});
    return true;
}

}  // namespace Marrowvale
