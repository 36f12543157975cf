/*
 * Shows the army's loot line by line and hands it to the colony's stock.
 * `ArmyManager::onCollectLoots` opens the panel, `RefreshPanel` copies `ArmyManager::loots` into
 * the lines, and `OnButtonCollectAll` empties that container into the stock and closes the panel.
 */
#include "interface/battle/loot_panel.h"

#include "army/map/army_manager.h"
#include "core/data/item_data.h"
#include "platform/resource/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "world/economy/inventory.h"

namespace Marrowvale {
namespace {

constexpr float kRefreshInterval = 1;

}  // namespace

void GoodsLine::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("icon", icon);
    fields.Required("title", title);
    fields.Required("amount", amount);
}

void GoodsLine::Show(const ItemData& goods, const std::string& quantity) {
    icon->SetSprite(goods.icon);
    title->SetText(goods.GetTitle());
    amount->SetText(quantity);
    Object().SetActive(true);
}

// Null is stored but changes nothing on screen.
void LootLine::SetLine(ItemData* value, int quantity) {
    item = value;
    if (item) Show(*item, std::to_string(quantity));
}

void LootPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("lines_content", lines_content);
    fields("lines_content_solider", lines_content_solider);
    fields.Operation("OnButtonCollectAll", this, &LootPanel::OnButtonCollectAll);
}

void LootPanel::Show(bool instant) {
    UIPanel::Show(instant);
    RefreshPanel();
}

void LootPanel::RefreshPanel() {
    timer.Restart();
    for (LootLine* line : lines_solider) line->Hide();
    // Fills lines from the top and hides the rest: two kinds of loot on five lines hide three.
    // Loot beyond the last line isn't shown.
    auto loot = ArmyManager::loots.begin();
    for (LootLine* line : lines) {
        if (loot == ArmyManager::loots.end()) {
            line->Hide();
        } else {
            line->SetLine(loot->first, loot->second);
            ++loot;
        }
    }
}

void LootPanel::OnButtonCollectAll() {
    Inventory* stock = Inventory::GetGlobal();
    // Without a stock the loot stays where it is and the panel stays open.
    if (!stock) return;
    // The exchange empties `loots` before anything is added, so a second click finds nothing to
    // add again.
    for (const auto& [item, quantity] : std::exchange(ArmyManager::loots, {})) stock->AddItem(item, quantity);
    Hide();
}

void LootPanel::OnCreate() {
    UIPanel::OnCreate();
    // Includes inactive lines, since `RefreshPanel` is what switches them on.
    lines = lines_content->GetComponentsInChildren<LootLine>(Inactive::Include);
    if (lines_content_solider)
        lines_solider = lines_content_solider->GetComponentsInChildren<LootLine>(Inactive::Include);
    ArmyManager::onCollectLoots.Connect(this, [this] { Show(); });
}

void LootPanel::OnUpdate() {
    UIPanel::OnUpdate();
    if (visible && timer.IsDue(kRefreshInterval)) RefreshPanel();
}

}  // namespace Marrowvale
