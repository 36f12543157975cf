/*
 * Plays one round for the world's cities whenever the game signals a new day. For each city,
 * goodwill and defence drift first, then a subject of the home city pays tribute and may rebel,
 * and last the city acts on its own, unless it is the origin city. All results go straight into
 * `MapManager`, so a war or alliance made by one city already counts for those that come later in
 * the same round.
 */
#include "army/map/map_city_ai.h"

#include <fmt/core.h>

#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "core/data/city_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/ui/message_panel.h"
#include "events/event_trigger.h"
#include "platform/base/language.h"
#include "platform/math/random.h"
#include "platform/resource/fields.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

namespace {

// This is also the lowest value a relationship can have, so a subject rebels only when its
// goodwill has hit the bottom.
constexpr int kRebelsAt = -100;
constexpr int kDeclaresWarAt = -50;
constexpr int kMoodSwing = 5;

/// The faces of the die that each city throws every day, one in twenty each. The rest are quiet days.
enum class Intrigue { Ally = 0, War = 1, Break = 2, Truce = 3, Sour = 8, Sweeten = 9 };
constexpr int kPercentPerIntrigue = 5;

/// Posts the news of a city, worded in the current language. `en` and `zh` are formats of the city's title
/// and then any others.
template <typename... Names>
void Report(std::string_view en, std::string_view zh, const CityData& city, const Names&... names) {
    // Without a panel the news is dropped, while the change it tells of stands.
    if (MessagePanel* log = MessagePanel::Get()) {
        // The format is chosen at run time, so the compiler cannot check it. Both wordings must
        // fit the same arguments in the same order, and one that asks for more than it is given
        // throws.
        log->SetMessageData(fmt::format(fmt::runtime(Localize(en, zh)), city.GetTitle(), names...),
                            MessageType::Diplomacy);
    }
}

void Scheme(CityData* city, CityData* partner, Intrigue intrigue) {
    MapManager& map = *MapManager::Get();
    const std::string& other = partner->GetTitle();
    // A break between cities that are not allied becomes an offer of peace, so two faces of the
    // die can end a war between them. If there is no war either, nothing happens.
    if (intrigue == Intrigue::Break && !map.IsAlly(city, partner)) intrigue = Intrigue::Truce;
    // A tie that already holds is news to nobody, and would be told again from the other side.
    switch (intrigue) {
        case Intrigue::Ally:
            if (map.IsAlly(city, partner)) return;
            map.AddAlly(city, partner);
            return Report("{} and {} are now allies.", "{}与{}结盟了", *city, other);
        case Intrigue::War:
            if (map.IsWaring(city, partner)) return;
            map.AddWar(city, partner);
            return Report("{} and {} are now at war.", "{}与{}开战了", *city, other);
        case Intrigue::Break:
            map.BreakAlly(city, partner);
            return Report("The alliance of {} and {} has broken.", "{}与{}联盟破裂了", *city, other);
        case Intrigue::Truce:
            if (!map.IsWaring(city, partner)) return;
            map.StopWar(city, partner);
            return Report("{} and {} have made peace.", "{}与{}休战了", *city, other);
        case Intrigue::Sour:
            map.AddCityRelationship(city, -kMoodSwing);
            return Report("{} thinks less of you.", "{}与你的关系恶化了", *city);
        case Intrigue::Sweeten:
            map.AddCityRelationship(city, kMoodSwing);
            return Report("{} thinks better of you.", "{}与你的关系改善了", *city);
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
        // With the default values, goodwill of 42 falls to 41, then 40, and rests there.
        if (map.GetCityRelationship(city) > autoUpdateFieldRelationship)
            map.AddCityRelationship(city, -autoUpdateRelationship);
        // `CityAiAction` mends by 1 as well. With the default values, a defence of 30 therefore
        // reaches 32 in a day if the city's maximum allows it.
        if (map.GetCityDefence(city) < autoUpdateFieldDefence) map.AddCityDefence(city, autoUpdateDefence);
        if (map.GetCityOwner(city) == home && city->id != home) {
            PayTribute(city);
            // Goodwill is read again after the tribute has lowered it: by default, a subject at
            // -99 pays, drops to -100 and rebels on the same day.
            if (map.GetCityRelationship(city) <= kRebelsAt) Rebel(city);
        }
        if (city != ArmyManager::originCity) CityAiAction(city);
    }
}

// The goodwill is spent before the goods are picked, so a pick without an item still costs it, and
// no news is posted.
void MapCityAi::PayTribute(CityData* city) const {
    MapManager::Get()->AddCityRelationship(city, -autoUpdateRelationship);
    const ItemSet tribute = Random::Shared().Pick(city->loot_items);
    if (!tribute.item) return;
    Inventory::GetGlobalData().AddItem(tribute);
    Report("{} pays you tribute: {} ×{}.", "{}来上贡了:{}x{}", *city, tribute.item->GetTitle(),
           tribute.quantity);
}

// The city becomes its own owner, which ends the tribute from the next day on. `CityAiAction`
// still follows in the same round, and at -100 it declares war there and then if the two are not
// yet fighting.
void MapCityAi::Rebel(CityData* city) const {
    MapManager::Get()->SetCityOwner(city, city->id);
    Report("{} has risen against you.", "{}叛乱了", *city);
    SendTroops();
}

void MapCityAi::CityAiAction(CityData* city) const {
    MapManager& map = *MapManager::Get();
    CityData* home = ArmyManager::originCity;
    // A city either attacks or declares war on one day, not both. One that declares today sends
    // its first troops from here on the next day, and then daily while the war lasts.
    if (home && map.IsWaring(home, city)) {
        Report("{} is attacking your town.", "{}正在进攻你的城市", *city);
        SendTroops();
    } else if (home && map.GetCityRelationship(city) <= kDeclaresWarAt) {
        Report("{} has declared war on you.", "{}对你宣战了", *city);
        map.AddWar(home, city);
    }
    if (map.GetCityDefence(city) < city->maxDefence) map.AddCityDefence(city, 1);

    CityData* partner = Random::Shared().Pick(CityData::GetAll());
    // Drawing itself or the home city costs the city its scheme for the day. Home is thus no
    // partner in these schemes, though a war may still draw it in as an ally.
    if (partner == city || partner == home) return;
    // The division turns a roll into a face: 42 / 5 is 8, which is Sour, while 37 / 5 is 7, which
    // matches no case in `Scheme` and makes a quiet day.
    Scheme(city, partner, static_cast<Intrigue>(Random::Shared().Range(0, 100) / kPercentPerIntrigue));
}

// With no event id set, or none found under it, no troops come, though the callers have already
// posted their news.
void MapCityAi::SendTroops() const {
    if (EventTrigger* attack = EventRebel.empty() ? nullptr : EventTrigger::Get(EventRebel))
        attack->Trigger();
}

}  // namespace Marrowvale
