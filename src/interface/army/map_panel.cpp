#include "interface/army/map_panel.h"

#include <fmt/core.h>

#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "core/data/city_data.h"
#include "core/game/the_game.h"
#include "core/ui/warning_banner.h"
#include "interface/army/gift_slots.h"
#include "interface/front/city_slot.h"
#include "interface/front/loading.h"
#include "interface/trade/shop_panel.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

namespace {

constexpr int kWorthRaidingPercent = 40;  // of its full defence, which a city must be above
constexpr int kBeatenDefence = 5;         // at which a city takes peace whatever it thinks of the player

/// Ids that name no city are skipped.
std::string ListCities(const std::vector<std::string>& ids) {
    std::string titles;
    for (const std::string& id : ids) {
        if (const CityData* city = CityData::Get(id)) titles += city->GetTitle() + " ";
    }
    return titles;
}

}  // namespace

void MapPanel::Describe(Fields& fields) {
    CityMapPanel::Describe(fields);
    fields.Required("home_mark", home_mark);
    fields.Required("ally", ally);
    fields.Required("war", war);
    fields.Required("cityPeaceStateBG", cityPeaceStateBG);
    fields.Required("cityFightStateBG", cityFightStateBG);
    fields.Required("btn_ally", btn_ally);
    fields.Required("btn_trade", btn_trade);
    fields.Required("btn_peace", btn_peace);
    fields.Required("btn_attack", btn_attack);
    fields.Required("BtnRobe", BtnRobe);
    fields.Required("tips_group", tips_group);
    fields.Required("gift_group", gift_group);
    fields.Required("GiftItems", GiftItems);
    fields.Required("gifiCountInput", gifiCountInput);
    fields.Required("gift_worth", gift_worth);
    fields.Required("warn1", warn1);
    fields.Required("warn2", warn2);
    fields.Operation("OnClickRobe", this, &MapPanel::OnClickRobe);
    fields.Operation("OnClickAttack", this, &MapPanel::OnClickAttack);
    fields.Operation("OnClickTrade", this, &MapPanel::OnClickTrade);
    fields.Operation("OnClickAlly", this, &MapPanel::OnClickAlly);
    fields.Operation("OnClickPeace", this, &MapPanel::OnClickPeace);
    fields.Operation("OnClickGift", this, &MapPanel::OnClickGift);
    fields.Operation("OnClickGiftConfirm", this, &MapPanel::OnClickGiftConfirm);
    fields.Operation("OnClickGiftRefuse", this, &MapPanel::OnClickGiftRefuse);
}

void MapPanel::OnCreate() {
    CityMapPanel::OnCreate();
    for (GiftItemSlot* slot : GiftItems->GetComponentsInChildren<GiftItemSlot>(Inactive::Include)) {
        giftItemSlots.emplace_back(slot);
        slot->onClick.Connect(this, &MapPanel::OnClickGiftSlot);
    }
    gifiCountInput->onValueChanged.Connect(this, &MapPanel::CityGiftRefresh);
}

void MapPanel::Show(bool instant) {
    CityMapPanel::Show(instant);
    MarkOrigin();
    gift_group->SetActive(false);
    tips_group->SetActive(false);
}

// Not at creation: a loaded game names its city only once the scene has started.
void MapPanel::MarkOrigin() {
    for (CitySlotButton* button : city_slots) {
        if (button->city != ArmyManager::originCity) continue;
        button->SetOriginCity();
        home_mark->SetParentKeepingLocal(&button->Object());
        home_mark->SetActive(true);
    }
}

void MapPanel::ShowCity(const CityData* city) {
    CityMapPanel::ShowCity(city);
    btn_attack->SetActive(false);
    if (city && MapManager::Get()) ShowDiplomacy(*city);
}

void MapPanel::ShowDiplomacy(const CityData& city) {
    const MapManager& map = *MapManager::Get();
    const CityData* home = ArmyManager::originCity;
    ally->SetText(ListCities(map.GetAlly(&city)));
    war->SetText(ListCities(map.GetWaring(&city)));

    const bool at_war = home && map.IsWaring(home, &city);
    cityPeaceStateBG->SetActive(!at_war);
    cityFightStateBG->SetActive(at_war);
    btn_trade->SetActive(!at_war);
    btn_peace->SetActive(at_war);
    btn_ally->SetActive(home && !map.IsAlly(home, &city) &&
                        map.GetCityRelationship(&city) >= MapManager::kBestRelationship);
    BtnRobe->SetActive(map.GetCityDefence(&city) > city.maxDefence * kWorthRaidingPercent / 100);
}

void MapPanel::March(bool conquer) {
    if (!city_selected || ArmyManager::targetCity) return;
    // With no battlefield to go to the army stays at home, and the loading screen says why.
    const std::string& battlefield = city_selected->BattleSceneName;
    if (Scene::Exists(battlefield) && !ArmyManager::Get()->Depart(*city_selected, conquer)) {
        WarningBanner::Announce(Localize("The game could not be saved, so the army stays at home.",
                                         "游戏无法保存，军队未能出发。"));
        return;
    }
    Loading::Open(battlefield);
}

void MapPanel::OnClickTrade() {
    if (!city_selected || !ShopPanel::Get() || MapManager::Get()->GetCityRelationship(city_selected) < 0)
        return;
    TheGame::Get()->PauseScript();
    ShopPanel::Get()->ShowShop(city_selected);
}

void MapPanel::OnClickAlly() {
    if (!city_selected || !ArmyManager::originCity) return;
    MapManager::Get()->AddAlly(ArmyManager::originCity, city_selected);
    RefreshDesc();
}

void MapPanel::OnClickPeace() {
    if (!city_selected || !ArmyManager::originCity) return;
    MapManager& map = *MapManager::Get();
    if (map.GetCityRelationship(city_selected) < 0 && map.GetCityDefence(city_selected) > kBeatenDefence)
        return tips_group->SetActive(true);
    map.StopWar(ArmyManager::originCity, city_selected);
    RefreshDesc();
}

void MapPanel::OnClickGift() {
    giftSelected = nullptr;
    gift_group->SetActive(true);
    warn1->SetActive(false);
    warn2->SetActive(false);
    CityGiftRefresh();
}

// A warning stays up until what it warned of is put right.
void MapPanel::CityGiftRefresh() {
    if (giftSelected) warn2->SetActive(false);
    if (!giftSelected || IsGiftHeld()) warn1->SetActive(false);
    std::size_t used = 0;
    for (ItemData* gift : GiftItemSlot::ListGifts()) {
        const int held = Inventory::GetGlobalData().GetQuantity(gift->id);
        if (held <= 0 || used == giftItemSlots.size()) continue;
        GiftItemSlot& slot = *giftItemSlots[used++];
        slot.SetSlot(gift, held, true);
        slot.SetSelected(gift == giftSelected);
    }
    while (used < giftItemSlots.size()) giftItemSlots[used++]->Hide();
    gift_worth->SetText(fmt::format("{:+}", GiftGain()));
}

// The choice is of a good and not of a slot, since the goods move up when one runs out.
void MapPanel::OnClickGiftSlot(UISlot* slot) {
    ItemData* clicked = static_cast<GiftItemSlot*>(slot)->GetItem();
    giftSelected = clicked == giftSelected ? nullptr : clicked;
    CityGiftRefresh();
}

std::optional<int> MapPanel::GiftCount() const {
    const std::optional<int> count = gifiCountInput->GetNumber();
    return count >= 1 ? count : std::nullopt;
}

bool MapPanel::IsGiftHeld() const {
    const std::optional<int> count = GiftCount();
    return giftSelected && count && Inventory::GetGlobalData().HasItem(giftSelected->id, *count);
}

int MapPanel::GiftWorth() const {
    const auto* gift = dynamic_cast<const ItemUseData*>(giftSelected);
    return gift ? SaturatingMultiply(GiftCount().value_or(0), gift->gift) : 0;
}

int MapPanel::GiftGain() const {
    if (!city_selected || !MapManager::Get()) return 0;
    const int now = MapManager::Get()->GetCityRelationship(city_selected);
    const int best = MapManager::kBestRelationship;
    return Clamp(SaturatingAdd(now, GiftWorth()), -best, best) - now;
}

void MapPanel::OnClickGiftConfirm() {
    if (!giftSelected) return warn2->SetActive(true);
    const std::optional<int> count = GiftCount();
    if (!count || !city_selected) return;
    if (!IsGiftHeld()) return warn1->SetActive(true);
    InventoryData& stock = Inventory::GetGlobalData();
    MapManager::Get()->AddCityRelationship(city_selected, GiftWorth());
    stock.AddItem(giftSelected->id, -*count);
    gift_group->SetActive(false);
    RefreshDesc();
}

}  // namespace Marrowvale
