/*
 * Prices goods at a factor of their trade cost and opens and closes trade. Opening pauses under
 * the shop's own reason before the window is told, and closing lifts that same pause, so the two
 * calls belong in pairs. The price methods read the item without a test, so it must not be null.
 */
#include "world/economy/trader.h"

#include "core/game/the_game.h"
#include "platform/resource/fields.h"
#include "world/economy/inventory.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

constexpr float kSpecialGoodsPremium = 3;

float Price(float factor, const ItemData* item) {
    return factor * static_cast<float>(item->trade_cost);
}

}  // namespace

void Dealer::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("title", title);
    fields("currency", currency);
    fields("sell_group", sell_group);
    fields("buy_factor", buy_factor);
    fields("sell_factor", sell_factor);
    fields.Check(buy_factor >= 0, "buy_factor", "a factor of 0 or more");
    fields.Check(sell_factor >= 0, "sell_factor", "a factor of 0 or more");
}

void Dealer::OnCreate() {
    selectable = GetComponent<Selectable>();
}

int Dealer::GetBuyCost(const ItemData* item) const {
    return RoundToInt(Price(buy_factor, item));
}

int Dealer::GetSellCost(const ItemData* item) const {
    return RoundToInt(Price(sell_factor, item));
}

void Shop::OnCreate() {
    Dealer::OnCreate();
    inventory = GetComponent<Inventory>();
}

void Shop::OpenTrade(Character* character) {
    TheGame::Get()->PauseScript(pause);
    AnnounceOpen(character);
}

void Shop::CloseTrade() {
    TheGame::Get()->UnpauseScript(pause);
    AnnounceClose();
}

void Exchange::Describe(Fields& fields) {
    Shop::Describe(fields);
    fields.Required("CitySpecialGroup", CitySpecialGroup);
}

int Exchange::GetSellCost(const ItemData* item) const {
    if (!item->HasGroup(CitySpecialGroup)) return Shop::GetSellCost(item);
    // Rounds once, after the premium: a trade cost of 8 at a buy_factor of 0.3 gives 7.2 and so 7,
    // where rounding first would give 6. sell_factor plays no part for these goods.
    return RoundToInt(Price(buy_factor, item) * kSpecialGoodsPremium);
}

}  // namespace Marrowvale
