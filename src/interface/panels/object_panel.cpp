/*
 * Gives the panels of selected objects their common course, and some of them a repair section.
 * Show writes the heading, sets the demolish button, then calls the subclass's Open once and
 * Follow right after; OnUpdate repeats Follow while the panel is visible. A subclass hands its
 * building to SetConstructionHP, which remembers it for the repair button, and repairs are paid in
 * coins from the colony's stock.
 */
#include "interface/panels/object_panel.h"

#include <fmt/core.h>

#include "core/data/item_data.h"
#include "core/ui/bars.h"
#include "platform/model/model.h"
#include "platform/render/model_renderer.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "units/colonists/colonist.h"
#include "units/combat/destructible.h"
#include "world/buildings/headquarter.h"
#include "world/buildings/house.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

constexpr std::string_view kCoinId = "coin";
// A share of the maximum, and the limit itself counts as low: 20 of 100 shows the low sprite, 21
// the high one.
constexpr float kLowCondition = 0.2f;

int CountCoins() {
    const Inventory* stock = Inventory::GetGlobal();
    return stock ? stock->CountItem(ItemData::Get(kCoinId)) : 0;
}

}  // namespace

void ObjectPanel::Describe(Fields& fields) {
    SelectPanel::Describe(fields);
    fields.Required("title", title);
    fields("portrait", portrait);
    fields("summary", summary);
    fields("destory_button", destory_button);
}

void ObjectPanel::Show(bool instant) {
    SelectPanel::Show(instant);
    // Open and Follow use the selection unchecked, so neither may run without one.
    if (!select) return;
    const auto* object = select->GetComponent<MVObject>();
    ShowHeading(object ? dynamic_cast<const CraftData*>(object->GetData()) : nullptr);
    if (destory_button) {
        // Only constructions can be demolished from here, and the headquarters is exempt.
        destory_button->Object().SetActive(select->GetComponent<Construction>() &&
                                           !select->GetComponent<Headquarter>());
    }
    // Open comes first because Follow reads what it looked up, such as the factory in
    // FactoryPanel. Following at once spares the player a moment of outdated values.
    Open(*select);
    Follow();
}

void ObjectPanel::OnUpdate() {
    SelectPanel::OnUpdate();
    if (visible) Follow();
}

void ObjectPanel::ShowHeading(const CraftData* subject) {
    title->SetText(subject ? subject->GetTitle() : "");
    ShowPortrait(subject ? subject->icon : nullptr);
    if (!summary) return;
    summary->SetText(subject ? subject->GetDesc() : "");
    // An object without a description hides the whole summary.
    summary->Object().SetActive(!summary->GetText().empty());
}

void ObjectPanel::ShowPortrait(Sprite* picture) {
    if (!portrait) return;
    portrait->SetSprite(picture);
    portrait->Object().SetActive(picture != nullptr);
}

void ObjectPanel::ShowLikeness(std::string_view framing) {
    // Without a renderer or a model the portrait from ShowHeading stays. A framing of "model" and
    // an asset named "deer" look up the sprite "model:deer".
    const auto* renderer = select->Object().GetComponentInChildren<ModelRenderer>();
    if (renderer && renderer->GetModel())
        ShowPortrait(Sprite::Find(fmt::format("{}:{}", framing, renderer->GetModel()->AssetName())));
}

std::string ObjectPanel::PopulationText() {
    return OutOf(Colonist::CountPopulation(), House::CountMaxPopulation());
}

void RepairPanel::Describe(Fields& fields) {
    ObjectPanel::Describe(fields);
    fields("HpTitle", HpTitle);
    fields.Required("value_text", value_text);
    fields.Required("hp_progress", hp_progress);
    fields.Required("high_sprite", high_sprite);
    fields.Required("low_sprite", low_sprite);
    fields.Required("fix_button", fix_button);
    fields.Operation("OnClickFixButton", this, &RepairPanel::OnClickFixButton);
}

void RepairPanel::SetConstructionHP(Destructible* building) {
    // Stored even when null, so the repair button cannot act on a building shown earlier.
    destructible = building;
    hp_progress->Object().SetActive(building != nullptr);
    if (HpTitle) HpTitle->SetActive(building != nullptr);
    ShowFixButton(building && building->GetHP() < building->GetMaxHP());
    if (!building) return;

    value_text->SetText(OutOf(building->GetHP(), building->GetMaxHP()));
    hp_progress->value = static_cast<float>(building->GetHP());
    hp_progress->value_max = static_cast<float>(building->GetMaxHP());
    const bool low = hp_progress->value <= hp_progress->value_max * kLowCondition;
    hp_progress->fill->SetSprite(low ? low_sprite : high_sprite);
}

void RepairPanel::ShowFixButton(bool needed) {
    fix_button->Object().SetActive(needed);
    // With damage but no coins the button stays visible and cannot be pressed.
    if (needed) fix_button->SetInteractable(CountCoins() > 0);
}

void RepairPanel::OnClickFixButton() {
    if (!destructible || destructible->IsDead()) return;
    // One coin buys one point. At 60 of 100, 25 coins are all spent and heal 25, while of 70 coins
    // only the missing 40 are taken.
    const int paid = std::min(CountCoins(), destructible->GetMaxHP() - destructible->GetHP());
    if (paid <= 0) return;
    // The stock exists here, since CountCoins gives 0 without one and nothing would be paid. The
    // negative amount takes the coins away.
    Inventory::GetGlobal()->AddItem(ItemData::Get(kCoinId), -paid);
    destructible->Heal(paid);
}

std::string OutOf(int part, int whole) {
    return fmt::format("{} / {}", part, whole);
}

}  // namespace Marrowvale
