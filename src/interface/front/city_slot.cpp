/*
 * Ties a city to its emblem on a map and fills the card that describes it. The button hands its
 * city to the slot on the same object when it starts, and passes the slot's clicks on with that
 * slot as the argument. The card takes its standing from the map manager and its loot from the
 * city itself.
 */
#include "interface/front/city_slot.h"

#include "army/map/map_manager.h"
#include "core/data/city_data.h"
#include "core/data/group_data.h"
#include "core/data/item_data.h"
#include "platform/resource/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Marrowvale {

// Needs a city wherever there is a highlight, since its icon is read without a test.
void CitySlot::SetSlot(CityData* shown) {
    city = shown;
    CraftSlot::SetSlot(city, 0);
    if (highlight) highlight->SetSprite(city->icon);
}

void CitySlotButton::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("city", city);
    if (fields.IsReading()) fields.Check(GetSlot(), "city", "a CitySlot on the same object");
}

void CitySlotButton::OnClick() {
    if (city && !isOriginCity) onClick.Emit(GetSlot());
}

void CitySlotButton::OnCreate() {
    GetSlot()->onClick.Connect(this, &CitySlotButton::OnClick);
}

void CitySlotButton::OnStart() {
    if (city) GetSlot()->SetSlot(city);
}

void CityCard::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("icon", icon);
    fields.Required("title", title);
    fields.Required("desc", desc);
    fields.Required("standing", standing);
    fields.Required("owner", owner);
    fields.Required("defence", defence);
    fields.Required("relationship", relationship);
    fields("loot_slot", loot_slot);
}

void CityCard::Show(const CityData* city) {
    Object().SetActive(city != nullptr);
    if (!city) return;
    icon->SetSprite(city->icon);
    title->SetText(city->GetTitle());
    desc->SetText(city->GetDesc());
    ShowStanding(*city);
    ShowLoot(*city);
}

void CityCard::ShowStanding(const CityData& city) {
    const MapManager* map = MapManager::Get();
    standing->SetActive(map != nullptr);
    if (!map) return;
    // The owner is a key that may match no city, in which case the name is left blank.
    const CityData* ruler = CityData::Get(map->GetCityOwner(&city));
    owner->SetText(ruler ? ruler->GetTitle() : "");
    defence->SetNumber(map->GetCityDefence(&city));
    relationship->SetNumber(map->GetCityRelationship(&city));
}

void CityCard::ShowLoot(const CityData& city) {
    // The last city may have filled more slots than this one will.
    for (CraftSlot* slot : loot_slot) slot->Hide();
    std::size_t used = 0;
    // `used` runs on from one call to the next, so fillers follow the items. With 3 slots, 2 items
    // and 2 fillers, the second filler is left out.
    const auto add = [&](const auto& tally) {
        for (const auto& [what, count] : tally) {
            if (used < loot_slot.size()) loot_slot[used++]->SetSlot(what, count);
        }
    };
    const CityLootData loot = city.GetCityLoot();
    add(loot.items);
    add(loot.fillers);
}

}  // namespace Marrowvale
