/*
 * Runs a shop where the player pays a library's price for a random technology. `ShowShop` sets the
 * library, `ListWares` brings the pool of available technologies up to date and lists it, and
 * `OnClickBuy` draws one from the part of the pool that passes the filter. Price, chance and
 * remaining wait are worked out anew whenever the details are shown. The pool and the day of the
 * last draw live in the panel, so they outlast a closing of the window.
 */
#include "interface/trade/buy_tech_panel.h"

#include <fmt/core.h>

#include "core/data/data_tool.h"
#include "core/save/save_data.h"
#include "core/ui/craft_slot.h"
#include "core/ui/line_list.h"
#include "platform/audio/audio_clip.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "units/character/character.h"
#include "world/economy/inventory.h"
#include "world/research/tech.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {

namespace {

// Given to the list for each entry. A draw is paid for with the library's `required_items`
// instead.
constexpr int kListedPrice = 100;
constexpr float kBannerSeconds = 0.5f;

}  // namespace

void BuyTechPanel::Describe(Fields& fields) {
    WarePanel::Describe(fields);
    fields.Check(shop_title, "shop_title", "a text");
    fields("gap", gap);
    fields("buy_audio", buy_sell_audio);
    fields.Required("refresh_day", refresh_day);
    fields("tech_info", tech_info);
    fields.Required("cost_grid", cost_grid);
    fields.Required("cost_icon_template", cost_icon_template);
}

void BuyTechPanel::OnCreate() {
    WarePanel::OnCreate();
    Tech::onOpenTrade.Connect(this,
                              [this](Character* visitor, Tech* library) { ShowShop(visitor, library); });
    Tech::onCloseTrade.Connect(this, [this] { Hide(); });
}

void BuyTechPanel::OnStart() {
    WarePanel::OnStart();
    // The template only serves as the model for the price icons and is not shown itself.
    cost_icon_template->SetActive(false);
}

void BuyTechPanel::ShowShop(Character* visitor, Tech* library) {
    if (!library) return;
    if (visitor) character = visitor;
    // The pool belongs to one library, so another one starts afresh, while reopening the same one
    // keeps it.
    if (tech != library) available_techs.clear();
    tech = library;
    shop_title->SetText(library->GetTitle());
    Open();
}

void BuyTechPanel::HideShop() {
    CloseThrough(tech.Get());
}

void BuyTechPanel::ListWares() {
    // Play goes on behind this window, so the library may fall while it is open.
    if (!tech) available_techs.clear();
    UpdatePool();
    for (const ItemSet& candidate : available_techs) ListForPurchase(candidate.item, kListedPrice, 1);
}

// Reconciles the pool with what the library offers. Entries are matched by item id, so repeated
// calls add no duplicates, and a completed technology is taken out again.
void BuyTechPanel::UpdatePool() {
    if (!tech) return;
    for (const ItemSet& candidate : tech->all_techs) {
        if (!candidate.item->HasRequirements()) continue;
        const auto is_same = [&](const ItemSet& entry) { return entry.item->id == candidate.item->id; };
        const auto* offer = dynamic_cast<const ItemTechData*>(candidate.item);
        if (Inventory::GetGlobal()->CountItem(candidate.item) > 1 ||
            (offer && TechManager::IsTechCompleted(offer->tech))) {
            std::erase_if(available_techs, is_same);
        } else if (std::ranges::none_of(available_techs, is_same)) {
            available_techs.push_back(candidate);
        }
    }
}

void BuyTechPanel::ShowDetails(ItemData* item) {
    if (item)
        title->SetText(fmt::format(fmt::runtime(Localize("{}: {}%", "{}：{}%")), item->GetTitle(),
                                   GetTechProbability()));
    if (tech) ShowPrice();
    button_text->SetText(Localize("Draw Tech", "抽取科技"));
    button->SetInteractable(CanSell() && !available_techs.empty());
    refresh_day->SetText(
        fmt::format(fmt::runtime(Localize("Days to a new draw: {}", "刷新剩余天数：{}")), DaysToWait()));
}

void BuyTechPanel::ShowPrice() {
    const std::vector<ItemSet>& price = tech->required_items;
    GrowList(cost_icon_list, price.size(), *cost_icon_template, *cost_grid);
    // The icons are shared between libraries, so after a price of four goods a price of two must
    // leave the other two hidden.
    for (CraftSlot* slot : cost_icon_list) slot->Hide();
    for (std::size_t i = 0; i < price.size(); ++i) {
        ShowItemSlot(*cost_icon_list[i], price[i], Inventory::GetGlobal()->CountItem(price[i].item));
    }
}

int BuyTechPanel::DaysToWait() const {
    // With a gap of 5 and a draw on day 12, day 14 gives 5 - 2 = 3 days to wait, and day 20 gives
    // 0 rather than -3. Before the first draw there is no wait.
    return drawn_on ? std::max(gap - (SaveData::Get()->day - *drawn_on), 0) : 0;
}

bool BuyTechPanel::CanSell() const {
    const auto is_held = [](const ItemSet& line) {
        return Inventory::GetGlobal()->HasItem(line.item, line.quantity);
    };
    // The library is tested before its price is read. An empty price counts as held.
    return DaysToWait() <= 0 && tech && std::ranges::all_of(tech->required_items, is_held);
}

std::vector<ItemSet> BuyTechPanel::Candidates() const {
    std::vector<ItemSet> candidates = available_techs;
    // Filters a copy, so that changing the filter does not drop anything from the pool.
    std::erase_if(candidates, [this](const ItemSet& entry) { return !entry.item->HasGroup(filter); });
    return candidates;
}

double BuyTechPanel::GetTechProbability() const {
    double own = 0;
    double total = 0;
    for (const auto& [item, weight] : Candidates()) {
        total += weight;
        if (item == SelectedItem()) own = weight;
    }
    // The quantity of an entry serves as its weight. A weight of 3 out of 7 gives 0.42857, which
    // becomes 4286 and then 42.86 percent. An empty choice gives 0 and avoids dividing by zero.
    return total > 0 ? std::nearbyint(own / total * 10'000) / 100 : 0;
}

ItemData* BuyTechPanel::GetTechItem() const {
    // Draws from the same `Candidates` as the chance shown, so the filter narrows both alike.
    const std::vector<ItemSet> drawn = DataTool::GetRandomInventoryItemByPossibility(Candidates(), {1}, {1});
    return drawn.empty() ? nullptr : drawn.front().item;
}

void BuyTechPanel::OnClickBuy() {
    // Checked again at the click, as play goes on and the goods may have been spent. The draw
    // comes before the payment, so one that yields nothing costs nothing.
    if (const ItemData* drawn = CanSell() ? GetTechItem() : nullptr) {
        Inventory& colony = *Inventory::GetGlobal();
        for (const auto& [item, quantity] : tech->required_items) colony.AddItem(item, -quantity);
        colony.AddItem(drawn, 1);
        // Starts the wait that `DaysToWait` counts down.
        drawn_on = SaveData::Get()->day;
        PlayTradeSound();
        StartRoutine(Announce(drawn));
    }
    // Runs even when nothing was drawn, so the window shows the present stock.
    RefreshPanel();
}

Routine BuyTechPanel::Announce(const ItemData* item) {
    ShowTechInfo(item);
    // The routine is suspended here while the game runs on, and takes the banner down when it
    // resumes.
    co_await Wait::Seconds(kBannerSeconds);
    HideTechInfo();
}

void BuyTechPanel::ShowTechInfo(const ItemData* item) {
    if (!tech_info) return;
    tech_info->GetComponentInChildren<Text>()->SetText(Localize("Gain", "获得") + item->GetTitle());
    tech_info->SetActive(true);
}

void BuyTechPanel::HideTechInfo() {
    if (tech_info) tech_info->SetActive(false);
}

}  // namespace Marrowvale
