#include "army/map/map_city_ai.h"

#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "core/data/city_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/ui/message_panel.h"
#include "events/event_trigger.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

namespace {

constexpr int kRebelsAt = -100;
constexpr int kDeclaresWarAt = -50;
constexpr int kMoodSwing = 5;

/// The faces of the die that each city throws every day, one in twenty each. The rest are quiet days.
enum class Intrigue { Ally = 0, War = 1, Break = 2, Truce = 3, Sour = 8, Sweeten = 9 };
constexpr int kPercentPerIntrigue = 5;

void Report(const CityData& city, const std::string& news) {
    if (MessagePanel* log = MessagePanel::Get())
        log->SetMessageData(city.GetTitle() + news, MessageType::Diplomacy);
}

void Scheme(CityData* city, CityData* partner, Intrigue intrigue) {
    MapManager& map = *MapManager::Get();
    const auto report = [&](const char* deed) { Report(*city, "与" + partner->GetTitle() + deed); };
    if (intrigue == Intrigue::Break && !map.IsAlly(city, partner)) intrigue = Intrigue::Truce;
    switch (intrigue) {
        case Intrigue::Ally: map.AddAlly(city, partner); return report("结盟了");
        case Intrigue::War: map.AddWar(city, partner); return report("开战了");
        case Intrigue::Break: map.BreakAlly(city, partner); return report("联盟破裂了");
        case Intrigue::Truce:
            if (!map.IsWaring(city, partner)) return;
            map.StopWar(city, partner);
            return report("休战了");
        case Intrigue::Sour:
            map.AddCityRelationship(city, -kMoodSwing);
            return Report(*city, "与你的关系恶化了");
        case Intrigue::Sweeten:
            map.AddCityRelationship(city, kMoodSwing);
            return Report(*city, "与你的关系改善了");
    }
}

}  // namespace

void MapCityAi::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("autoUpdateRelationship", autoUpdateRelationship);
    fields("autoUpdateDefence", autoUpdateDefence);
    fields("autoUpdateFieldRelationship", autoUpdateFieldRelationship);
    fields("autoUpdateFieldDefence", autoUpdateFieldDefence);
    fields("EventRebel", EventRebel);
}

void MapCityAi::OnStart() {
    TheGame::Get()->onNewDay.Connect(this, &MapCityAi::AutoUpdateCityStats);
}

void MapCityAi::AutoUpdateCityStats() {
    MapManager& map = *MapManager::Get();
    const std::string home = SaveData::Get()->start_city_id;
    for (CityData* city : CityData::GetAll()) {
        if (map.GetCityRelationship(city) > autoUpdateFieldRelationship)
            map.AddCityRelationship(city, -autoUpdateRelationship);
        if (map.GetCityDefence(city) < autoUpdateFieldDefence) map.AddCityDefence(city, autoUpdateDefence);
        if (map.GetCityOwner(city) == home && city->id != home) {
            PayTribute(city);
            if (map.GetCityRelationship(city) <= kRebelsAt) Rebel(city);
        }
        if (city != ArmyManager::originCity) CityAiAction(city);
    }
}

void MapCityAi::PayTribute(CityData* city) const {
    MapManager::Get()->AddCityRelationship(city, -autoUpdateRelationship);
    const ItemSet tribute = Random::Shared().Pick(city->loot_items);
    if (!tribute.item) return;
    Inventory::GetGlobalData().AddItem(tribute);
    Report(*city, "来上贡了:" + tribute.item->GetTitle() + "x" + std::to_string(tribute.quantity));
}

void MapCityAi::Rebel(CityData* city) const {
    MapManager::Get()->SetCityOwner(city, city->id);
    Report(*city, "叛乱了");
    SendTroops();
}

void MapCityAi::CityAiAction(CityData* city) const {
    MapManager& map = *MapManager::Get();
    CityData* home = ArmyManager::originCity;
    if (home && map.IsWaring(home, city)) {
        Report(*city, "正在进攻你的城市");
        SendTroops();
    } else if (home && map.GetCityRelationship(city) <= kDeclaresWarAt) {
        Report(*city, "对你宣战了");
        map.AddWar(home, city);
    }
    if (map.GetCityDefence(city) < city->maxDefence) map.AddCityDefence(city, 1);

    CityData* partner = Random::Shared().Pick(CityData::GetAll());
    if (partner == city || partner == home) return;
    Scheme(city, partner, static_cast<Intrigue>(Random::Shared().Range(0, 100) / kPercentPerIntrigue));
}

void MapCityAi::SendTroops() const {
    if (EventTrigger* attack = EventRebel.empty() ? nullptr : EventTrigger::Get(EventRebel))
        attack->Trigger();
}

}  // namespace Marrowvale
