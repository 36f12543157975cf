/*
 * Draws a city's stock in the constructor, then prices and counts it while the window trades.
 * Goodwill sets only the quantities; prices are `trade_cost` times a factor. Stock changes go
 * through `CityAddItemn`, which keeps one positive entry per item.
 */
#include "interface/trade/city_market.h"

#include "core/data/city_data.h"
#include "core/data/data_tool.h"
#include "platform/base/language.h"
#include "platform/math/random.h"

namespace Marrowvale {

namespace {

constexpr float kOwnCityFactor = 0.65f;
constexpr float kForeignCityFactor = 1.25f;
constexpr int kChanceSteps = 10;

// The fraction is dropped: a cost of 10 becomes 6 in the player's own city and 12 elsewhere.
int Price(float factor, const ItemData* item) {
    return TruncateToInt(factor * static_cast<float>(item->trade_cost));
}

}  // namespace

CityMarket::CityMarket(const CityData& city, const Terms& terms) : terms(terms) {
    // The bounds are goodwill over 20 and over 10, rounded up: 50 gives 3 and 5, and 6 and 10 for
    // common goods.
    const int goodwill = std::min(terms.relationship, 100);
    const int least = goodwill <= 0 ? 1 : (goodwill + 19) / 20;
    const int limit = goodwill <= 0 ? 2 : (goodwill + 9) / 10;

    Random& random = Random::Shared();
    for (const ItemSet& loot : city.loot_items) {
        const float draw = static_cast<float>(random.Range(0, kChanceSteps)) / kChanceSteps;
        if (draw <= loot.item->CityPosibility) CityAddItemn(loot.item, random.Range(least, limit));
    }
    std::vector<ItemData*> common = DataTool::GetGroupItemData(ItemData::ilist, terms.common_group);
    // The window fills its slots in this order and leaves out the rest, so the shuffle varies
    // which common goods are seen.
    random.Shuffle(common);
    for (ItemData* item : common) CityAddItemn(item, random.Range(2 * least, 2 * limit));
}

int CityMarket::CityCountItem(const ItemData* item) const {
    const auto entry = std::ranges::find(cityAllItemSets, item, &ItemSet::item);
    return entry == cityAllItemSets.end() ? 0 : entry->quantity;
}

void CityMarket::CityAddItemn(ItemData* item, int delta) {
    auto entry = std::ranges::find(cityAllItemSets, item, &ItemSet::item);
    // Starting from 0 means that a negative delta on an absent item leaves no entry behind.
    if (entry == cityAllItemSets.end()) entry = cityAllItemSets.insert(entry, {item, 0});
    entry->quantity = SaturatingAdd(entry->quantity, delta);
    if (entry->quantity <= 0) cityAllItemSets.erase(entry);
}

int CityMarket::BuyCost(const ItemData* item) const {
    return Price(terms.own ? kOwnCityFactor : kForeignCityFactor, item);
}

int CityMarket::SellCost(const ItemData* item) const {
    return Price(terms.sell_factor, item);
}

std::string CityMarket::SellCaption() const {
    return Localize("SELL", "出售");
}

}  // namespace Marrowvale
