/*
 * Runs the campaign map's window: it marks the home city, shows how the selected city stands with
 * others, and handles raids, trade, alliances, peace and gifts. Selecting a city leads to
 * `ShowDiplomacy`, which switches the buttons by war, alliance, relationship and defence. The
 * handlers change state through `MapManager`, `ArmyManager` and the inventory, and those that
 * alter relations then refresh the description. A raid and a gift each go through a group that
 * asks for confirmation, and the gift group is refilled whenever its choice or count changes.
 */
#include "interface/army/map_panel.h"

#include <fmt/core.h>

#include "army/battle/soldier_item_data.h"
#include "army/map/army_manager.h"
#include "army/map/map_manager.h"
#include "army/soldiers/barrack_inventory.h"
#include "core/data/city_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/ui/warning_banner.h"
#include "interface/army/gift_slots.h"
#include "interface/front/city_slot.h"
#include "interface/front/loading.h"
#include "interface/trade/shop_panel.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "world/economy/inventory.h"
#include "world/economy/trader.h"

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

/// Where a mark may stand beside its city's marker, in the order of preference: above, below, right, left.
constexpr std::pair<Vector2, Vector2> kMarkSides[] = {
    {{0.5f, 1}, {0.5f, 0}}, {{0.5f, 0}, {0.5f, 1}}, {{1, 0.5f}, {0, 0.5f}}, {{0, 0.5f}, {1, 0.5f}}};
/// Canvas pixels between a mark and its city's marker, whose name plate would otherwise touch it.
constexpr float kMarkClearance = 4;

/// Whether `mark` covers a name, a plate or an emblem that shows on the map, other than its own.
bool CoversAny(Widget& mark, const SceneObject& map) {
    // Both rectangles are in canvas space, so marks and names under different parents can be
    // compared.
    const Rect area = mark.CanvasRect();
    // The window may still be fading in, so what counts is what is switched on.
    const auto seen = [](const Component* part) { return part && part->IsEnabled(); };
    for (Widget* other : map.GetComponentsInChildren<Widget>()) {
        // The map itself would overlap everything, and the mark's own parts would always overlap
        // the mark, so both are left out.
        if (&other->Object() == &map || other->Object().IsWithin(mark.Object())) continue;
        if ((seen(other->GetComponent<Text>()) || seen(other->GetComponent<Image>())) &&
            !area.Intersection(other->CanvasRect()).IsEmpty())
            return true;
    }
    return false;
}

/// On the first side of its city that leaves every other name on the map clear, or above it if none does.
void PlaceClear(Widget& mark, const SceneObject& map) {
    const auto stand = [&mark](const std::pair<Vector2, Vector2>& side) {
        const auto& [anchor, pivot] = side;
        mark.SetAnchor(anchor);
        mark.SetPivot(pivot);
        // The pivot is the point of the mark that rests on the anchor of the city's marker, and
        // the difference of the two points away from the marker. Above gives (0, 1) and so an
        // offset of (0, 4); right gives (1, 0) and so (4, 0).
        mark.SetOffset((anchor - pivot) * kMarkClearance);
        if (Canvas* canvas = mark.GetCanvas()) canvas->Invalidate();  // it has just moved to its city
    };
    for (const auto& side : kMarkSides) {
        stand(side);
        if (!CoversAny(mark, map)) return;
    }
    // The loop has left the mark on the last side it tried, so it has to be moved back to the
    // preferred one.
    stand(kMarkSides[0]);
}

/// "Spearman ×3, Archer ×2", and the sum of them.
std::pair<std::string, int> ListTroops(const std::vector<std::pair<const ItemData*, int>>& troops) {
    std::string list;
    int total = 0;
    for (const auto& [unit, count] : troops) {
        // Empty entries are passed over before the separator is added, so they leave no stray
        // comma, and a list of nothing but such entries comes back as an empty text and 0.
        if (!unit || count <= 0) continue;
        if (!list.empty()) list += Localize(", ", "、");
        list += fmt::format("{} ×{}", unit->GetTitle(), count);
        total = SaturatingAdd(total, count);
    }
    return {list, total};
}

/// The save on marching out goes where `TheGame::Save` puts it, and the game goes on from that file.
std::string DescribeSave() {
    const std::string& own = SaveData::file_loaded;
    const std::string name = SaveData::NameToSaveUnder();
    if (name != own) {
        return fmt::format(
            fmt::runtime(Localize("“{}” holds another game now, so when the army marches, this "
                                  "one is saved beside it as “{}”, and both are kept.",
                                  "“{}”中现在是另一局游戏，因此大军出发时，本局将另存为“{}”，"
                                  "两局都会保留。")),
            own, name);
    }
    // From here on `name` is the game's own file, so the only question left is whether that file
    // exists already and will be overwritten.
    if (SaveData::HasSave(name)) {
        return fmt::format(fmt::runtime(Localize("When the army marches, the game is saved over “{}”.",
                                                 "大军出发时，游戏将覆盖保存到“{}”。")),
                           name);
    }
    return fmt::format(fmt::runtime(Localize("When the army marches, the game is saved as “{}”.",
                                             "大军出发时，游戏将保存为“{}”。")),
                       name);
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
    fields.Required("raid_group", raid_group);
    fields.Required("raid_words", raid_words);
    fields.Required("gift_group", gift_group);
    fields.Required("GiftItems", GiftItems);
    fields.Required("gifiCountInput", gifiCountInput);
    fields.Required("gift_worth", gift_worth);
    fields.Required("warn1", warn1);
    fields.Required("warn2", warn2);
    fields.Required("gift_none", gift_none);
    fields.Required("gift_send", gift_send);
    fields.Operation("OnClickRobe", this, &MapPanel::OnClickRobe);
    fields.Operation("OnClickRaidConfirm", this, &MapPanel::OnClickRaidConfirm);
    fields.Operation("OnClickRaidRefuse", this, &MapPanel::OnClickRaidRefuse);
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
    // Inactive slots are included because `CityGiftRefresh` hides the ones it does not need. The
    // slots are kept in order, as the refresh fills them by index.
    for (GiftItemSlot* slot : GiftItems->GetComponentsInChildren<GiftItemSlot>(Inactive::Include)) {
        giftItemSlots.emplace_back(slot);
        slot->onClick.Connect(this, &MapPanel::OnClickGiftSlot);
    }
    // Typing another count changes both the predicted gain and whether enough is held, so it runs
    // the same refresh as a choice does.
    gifiCountInput->onValueChanged.Connect(this, &MapPanel::CityGiftRefresh);
}

void MapPanel::Show(bool instant) {
    CityMapPanel::Show(instant);
    MarkOrigin();
    // The three groups are closed each time, so a question left open about one city does not greet
    // the player on the next visit.
    gift_group->SetActive(false);
    tips_group->SetActive(false);
    raid_group->SetActive(false);
}

// Not at creation: a loaded game names its city only once the scene has started.
void MapPanel::MarkOrigin() {
    for (CitySlotButton* button : city_slots) {
        if (button->city != ArmyManager::originCity) continue;
        button->SetOriginCity();
        home_mark->SetParentKeepingLocal(&button->Object());
        home_mark->SetActive(true);
        // Only a request: `OnUpdate` picks the side later, once the window is shown and the
        // rectangles can be measured.
        mark_placed = false;
    }
}

void MapPanel::OnUpdate() {
    CityMapPanel::OnUpdate();
    // Placing compares the mark with the texts and images on the map, so it is done once for each
    // move of the mark and not on each frame.
    if (mark_placed || !home_mark->IsActive() || !Widget::Of(Object()).IsShown()) return;
    const SceneObject* city = home_mark->Parent();
    // The mark hangs on the city's button, whose parent holds the other cities as well; that
    // parent is what gets searched for overlaps.
    if (const SceneObject* map = city ? city->Parent() : nullptr) PlaceClear(Widget::Of(*home_mark), *map);
    mark_placed = true;
}

void MapPanel::ShowCity(const CityData* city) {
    CityMapPanel::ShowCity(city);
    // `ShowDiplomacy` does not switch this button back on, so it stays hidden for whichever city
    // is shown.
    btn_attack->SetActive(false);
    if (city && MapManager::Get()) ShowDiplomacy(*city);
}

void MapPanel::ShowDiplomacy(const CityData& city) {
    const MapManager& map = *MapManager::Get();
    const CityData* home = ArmyManager::originCity;
    ally->SetText(ListCities(map.GetAlly(&city)));
    war->SetText(ListCities(map.GetWaring(&city)));

    // Without a home city nothing counts as war, so the city is shown at peace with trade on
    // offer, while the alliance button stays hidden.
    const bool at_war = home && map.IsWaring(home, &city);
    cityPeaceStateBG->SetActive(!at_war);
    cityFightStateBG->SetActive(at_war);
    btn_trade->SetActive(!at_war);
    btn_peace->SetActive(at_war);
    btn_ally->SetActive(home && !map.IsAlly(home, &city) &&
                        map.GetCityRelationship(&city) >= MapManager::kBestRelationship);
    // The defence must be above the share and not just reach it: with a full defence of 50 the
    // limit is 20, so 21 shows the button and 20 hides it.
    BtnRobe->SetActive(map.GetCityDefence(&city) > city.maxDefence * kWorthRaidingPercent / 100);
}

void MapPanel::OnClickRobe() {
    // A `targetCity` means that a march is already set, and a second one must not be started.
    // `March` checks the same again.
    if (!city_selected || !MapManager::Get() || ArmyManager::targetCity) return;
    // The text is made anew at each click, so it reflects the roster, the garrison and the save
    // file as they are now.
    raid_words->SetText(DescribeRaid(*city_selected));
    raid_group->SetActive(true);
}

void MapPanel::OnClickRaidConfirm() {
    raid_group->SetActive(false);
    March(false);
}

std::string MapPanel::DescribeRaid(const CityData& city) const {
    std::vector<std::pair<const ItemData*, int>> ours;
    if (const BarrackInventory* roster = BarrackInventory::GetGlobal()) {
        for (const auto& [unit, count] : roster->GetItems()) ours.emplace_back(unit, count);
    }
    const MapManager& map = *MapManager::Get();
    const int each = map.CountDefenders(&city, false);
    std::vector<std::pair<const ItemData*, int>> theirs;
    // Each set of defenders gets the same number of men: with two sets and `each` at 4, the
    // garrison is listed as 8 in all.
    for (const WarriorSet& set : city.defenceWarriors) theirs.emplace_back(set.warriors, each);
    const auto [army, marching] = ListTroops(ours);
    const auto [garrison, defending] = ListTroops(theirs);
    const std::string name = city.GetTitle();

    std::string words =
        marching > 0
            ? fmt::format(fmt::runtime(Localize("Your whole army marches on {}: {}, {} in all.",
                                                "全军出征{}：{}，共{}人。")),
                          name, army, marching)
            : fmt::format(fmt::runtime(Localize("<color=danger><b>You have no soldiers. You would ride out "
                                                "against {} alone.</b></color>",
                                                "<color=danger><b>你麾下没有一兵一卒，只能孤身出征{}！"
                                                "</b></color>")),
                          name);
    words += "\n\n";
    words += defending > 0 ? fmt::format(fmt::runtime(Localize("Its garrison will meet you: {}, {} in all.",
                                                               "迎战的守军：{}，共{}人。")),
                                         garrison, defending)
                           : Localize("Its garrison has fled, and nobody will stand in your way.",
                                      "守军已经溃散，无人阻挡你。");
    words += "\n\n";
    // `kRaidOffence` is a change in the relationship, so it is negated to read as the size of a
    // fall.
    words += fmt::format(fmt::runtime(Localize("{} will think the worse of you: relations fall by {}.",
                                               "{}对你的关系将下降{}。")),
                         name, -ArmyManager::kRaidOffence);
    if (ArmyManager::originCity && map.IsAlly(ArmyManager::originCity, &city))
        words += Localize(" Your alliance with it ends.", "你们的盟约也将就此破裂。");
    return words + "\n\n" + DescribeSave();
}

void MapPanel::March(bool conquer) {
    if (!city_selected || ArmyManager::targetCity) return;
    // With no battlefield to go to the army stays at home, and the loading screen says why.
    const std::string& battlefield = city_selected->BattleSceneName;
    // `Depart` is tried only when the battlefield exists, as the order of the two conditions
    // ensures. If it fails, the player is told and the map stays open.
    if (Scene::Exists(battlefield) && !ArmyManager::Get()->Depart(*city_selected, conquer)) {
        WarningBanner::Announce(Localize("The game could not be saved, so the army stays at home.",
                                         "游戏无法保存，军队未能出发。"));
        return;
    }
    // Reached after a successful departure, and also when there is no such scene.
    Loading::Open(battlefield);
}

void MapPanel::OnClickTrade() {
    // A relationship of 0 is still good enough to trade; only a negative one is turned away, and
    // without a message.
    if (!city_selected || !ShopPanel::Get() || MapManager::Get()->GetCityRelationship(city_selected) < 0)
        return;
    TheGame::Get()->PauseScript(Trader::kPause);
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
    // Peace is refused only if both hold. A city at -10 with a defence of 6 brings up the tips,
    // while the same city at 5, or one at 0 with its full defence, accepts.
    if (map.GetCityRelationship(city_selected) < 0 && map.GetCityDefence(city_selected) > kBeatenDefence)
        return tips_group->SetActive(true);
    map.StopWar(ArmyManager::originCity, city_selected);
    RefreshDesc();
}

void MapPanel::OnClickGift() {
    // Each visit starts with nothing chosen and no warnings, whatever the last one left.
    giftSelected = nullptr;
    gift_group->SetActive(true);
    warn1->SetActive(false);
    warn2->SetActive(false);
    CityGiftRefresh();
}

// A warning stays up until what it warned of is put right.
void MapPanel::CityGiftRefresh() {
    // `warn2` says that no gift is chosen and `warn1` that fewer are held than the count asks for.
    // This refresh only takes them down; `OnClickGiftConfirm` puts them up.
    if (giftSelected) warn2->SetActive(false);
    if (!giftSelected || IsGiftHeld()) warn1->SetActive(false);
    std::size_t used = 0;
    for (ItemData* gift : GiftItemSlot::ListGifts()) {
        const int held = Inventory::GetGlobalData().GetQuantity(gift->id);
        // Goods that have run out take no slot, so the others stay packed from the front. Goods
        // beyond the last slot are left out.
        if (held <= 0 || used == giftItemSlots.size()) continue;
        GiftItemSlot& slot = *giftItemSlots[used++];
        slot.SetSlot(gift, held, true);
        slot.SetSelected(gift == giftSelected);
    }
    GiftItems->SetActive(used > 0);
    gift_none->SetActive(used == 0);
    gift_send->SetInteractable(used > 0);
    while (used < giftItemSlots.size()) giftItemSlots[used++]->Hide();
    // The sign is always printed, so a gain of 5 reads "+5" and no gain reads "+0".
    gift_worth->SetText(fmt::format("{:+}", GiftGain()));
}

// The choice is of a good and not of a slot, since the goods move up when one runs out.
void MapPanel::OnClickGiftSlot(UISlot* slot) {
    // The cast holds because `OnCreate` connects this handler to `GiftItemSlot`s only. Clicking
    // the chosen good again clears the choice.
    ItemData* clicked = static_cast<GiftItemSlot*>(slot)->GetItem();
    giftSelected = clicked == giftSelected ? nullptr : clicked;
    CityGiftRefresh();
}

std::optional<int> MapPanel::GiftCount() const {
    const std::optional<int> count = gifiCountInput->GetNumber();
    // An empty optional compares as less than any number, so text that is no number fails this
    // test together with 0 and negative counts.
    return count >= 1 ? count : std::nullopt;
}

bool MapPanel::IsGiftHeld() const {
    const std::optional<int> count = GiftCount();
    return giftSelected && count && Inventory::GetGlobalData().HasItem(giftSelected->id, *count);
}

int MapPanel::GiftWorth() const {
    // A good that is not an `ItemUseData` has no gift value and counts as 0. Otherwise 3 of a good
    // worth 5 make 15, and a huge count saturates instead of overflowing.
    const auto* gift = dynamic_cast<const ItemUseData*>(giftSelected);
    return gift ? SaturatingMultiply(GiftCount().value_or(0), gift->gift) : 0;
}

int MapPanel::GiftGain() const {
    if (!city_selected || !MapManager::Get()) return 0;
    const MapManager& map = *MapManager::Get();
    // The difference is shown instead of the bare worth, so the preview follows
    // `RelationshipAfter`: if a gift worth 30 takes a city from 90 to only 100, it reads "+10".
    return map.RelationshipAfter(city_selected, GiftWorth()) - map.GetCityRelationship(city_selected);
}

void MapPanel::OnClickGiftConfirm() {
    // The checks run from choice to count to stock. A missing choice and a short stock each raise
    // their own warning, while an unusable count or no selected city just leaves the group open.
    if (!giftSelected) return warn2->SetActive(true);
    const std::optional<int> count = GiftCount();
    if (!count || !city_selected) return;
    if (!IsGiftHeld()) return warn1->SetActive(true);
    InventoryData& stock = Inventory::GetGlobalData();
    MapManager::Get()->AddCityRelationship(city_selected, GiftWorth());
    // `IsGiftHeld` has confirmed this same count just above, so the stock cannot drop below zero
    // here.
    stock.AddItem(giftSelected->id, -*count);
    gift_group->SetActive(false);
    RefreshDesc();
}

}  // namespace Marrowvale
