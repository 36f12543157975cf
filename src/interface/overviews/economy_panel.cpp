/*
 * Lists the items that the global stock holds, each with its quantity and its share of the
 * colonists as workers. A refresh, on opening and then by a timer, sorts the catalogue of items by
 * score, copies it and drops what is not held, so the lines come out in the order of the scores.
 */
#include "interface/overviews/economy_panel.h"

#include <fmt/core.h>

#include "core/ui/the_ui.h"
#include "platform/resource/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "units/colonists/colonist_manager.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

namespace {

constexpr float kRefreshInterval = 1;  // seconds
// Added once, however many work on the item. With priority 5 and two workers an item scores 5 + 2
// + 10 = 17 and passes an idle one of priority 16; without workers it stays at 5.
constexpr int kWorkedOnBonus = 10;

int CountWorkers(const ItemData* item) {
    return ColonistManager::CountGathering(item) + ColonistManager::CountProducing(item);
}

int CountHeld(const ItemData* item) {
    const Inventory* stock = Inventory::GetGlobal();
    // Without a global stock each item counts as not held, which leaves the list empty.
    return stock ? stock->CountItem(item) : 0;
}

// Counting walks the whole colony, so each item is scored once and not at every comparison.
void SortByScore(std::vector<ItemData*>& items) {
    std::unordered_map<const ItemData*, int> scores;
    for (const ItemData* item : items) {
        const int workers = CountWorkers(item);
        scores[item] = item->priority + (workers > 0 ? workers + kWorkedOnBonus : 0);
    }
    std::ranges::stable_sort(items, std::greater{}, [&scores](const ItemData* item) { return scores[item]; });
}

}  // namespace

void EconomyLine::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("icon", icon);
    fields.Required("title", title);
    fields.Required("amount", amount);
    fields("income", income);
    fields.Required("workers", workers);
}

void EconomyLine::SetLine(ItemData* shown) {
    item = shown;
    // Without an item the line keeps its old texts and is not switched on.
    if (!item) return;
    const int held = CountHeld(item);
    icon->SetSprite(item->icon);
    title->SetText(item->GetTitle());
    amount->SetText(held > 0 ? std::to_string(held) : "");
    // The one part that `Describe` does not require, so it may be absent.
    if (income) income->SetText("");
    workers->SetText(fmt::format("{}/{}", CountWorkers(item), Colonist::CountPopulation()));
    Object().SetActive(true);
}

void EconomyPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("lines_content", lines_content);
    if (fields.IsReading()) {
        fields.Check(lines_content->GetComponentInChildren<EconomyLine>(), "lines_content",
                     "an EconomyLine below it");
    }
}

void EconomyPanel::Show(bool instant) {
    UIPanel::Show(instant);
    TheUI::NoteOpened(BottomBar::Resources);
    RefreshPanel();
}

void EconomyPanel::RefreshPanel() {
    SortByScore(ItemData::GetAll());
    // A copy, because erasing from the catalogue itself would lose the items that happen to be out
    // of stock. The sort above does work on the catalogue, and items of equal score keep their
    // order from the refresh before.
    std::vector<ItemData*> held = ItemData::GetAll();
    std::erase_if(held, [](const ItemData* item) { return CountHeld(item) <= 0; });
    lines.Fill(held);
}

void EconomyPanel::OnCreate() {
    UIPanel::OnCreate();
    lines.Collect(*lines_content);
}

void EconomyPanel::OnUpdate() {
    UIPanel::OnUpdate();
    if (timer.IsDue(kRefreshInterval)) RefreshPanel();
}

}  // namespace Marrowvale
