/*
 * Answers questions about one container's goods and changes their counts, all in the record that
 * SData() gives. Group counts and searches walk that record through ForEachHeld, and the GetItem
 * overloads differ in the rank they hand to Best. Drops, payments and refunds all become signed
 * calls to AddItem. Paying does not test whether the stock covers the cost, so HasCraftCost must
 * be asked first, with the same multiply.
 */
#include "world/economy/stock.h"

#include "core/save/unique_id.h"
#include "platform/resource/fields.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

/// Ids without a definition are passed over.
template <class Visit>
void ForEachHeld(const StockData& stock, const GroupData* group, Visit visit) {
    for (const auto& [id, quantity] : stock.items) {
        if (ItemData* item = ItemData::Get(id); item && item->HasGroup(group)) visit(ItemSet{item, quantity});
    }
}

/// The held item of the highest `rank`, which is empty for one that does not qualify.
template <class Rank>
std::optional<ItemSet> Best(const StockData& stock, const GroupData* group, Rank rank) {
    std::optional<ItemSet> best;
    // Starts empty, and an empty optional sorts below any filled one, so the first item that
    // qualifies wins even with a negative priority. The strict comparison below keeps the earlier
    // item on a tie.
    std::invoke_result_t<Rank, const ItemData&> best_rank;
    ForEachHeld(stock, group, [&](const ItemSet& held) {
        if (const auto own = rank(*held.item); own > best_rank) {
            best = held;
            best_rank = own;
        }
    });
    return best;
}

}  // namespace

void Stock::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("global", global);
    fields("cargo_max", cargo_max);
    fields.Check(cargo_max >= 0, "cargo_max", "a limit of 0 or more, where 0 is none");
    fields("starting_items", starting_items);
}

void Stock::OnCreate() {
    select = GetComponent<Selectable>();
    uid = GetComponent<UniqueID>();
}

std::string_view Stock::UID() const {
    return global || !uid ? global_key : uid->uid;
}

int Stock::CountItemGroup(const GroupData* group) const {
    int count = 0;
    ForEachHeld(SData(), group,
                [&count](const ItemSet& held) { count = SaturatingAdd(count, held.quantity); });
    return count;
}

int Stock::GetCargoMax() const {
    // The bonus raises only a real limit: 100 with a bonus of 20 gives 120, but a cargo_max of 0
    // stays unlimited instead of becoming a limit of 20.
    return global || cargo_max <= 0 ? std::numeric_limits<int>::max() : SaturatingAdd(cargo_max, cargo_bonus);
}

std::optional<ItemSet> Stock::GetItem(const ItemData* item) const {
    return Best(SData(), nullptr,
                [item](const ItemData& held) { return &held == item ? std::optional(0) : std::nullopt; });
}

std::optional<ItemSet> Stock::GetItem(const GroupData* group) const {
    return Best(SData(), group, [](const ItemData& held) { return std::optional(held.priority); });
}

std::optional<ItemSet> Stock::GetItem(ItemType type, const GroupData* group) const {
    return Best(SData(), group, [type](const ItemData& held) {
        return held.Type() == type ? std::optional(held.priority) : std::nullopt;
    });
}

std::optional<ItemSet> Stock::GetItem(ItemType type, const GroupData* group, AttributeType attr) const {
    if (attr == AttributeType::None) return GetItem(type, group);
    return Best(SData(), group, [=](const ItemData& held) -> std::optional<std::pair<int, int>> {
        const auto* usable = dynamic_cast<const ItemUseData*>(&held);
        if (!usable || held.Type() != type) return std::nullopt;
        // Pairs compare by use value first, so priority matters only between equal values: (5, 1)
        // beats (4, 9), and (5, 2) beats (5, 1).
        return std::pair(usable->GetUseValue(attr), held.priority);
    });
}

std::vector<ItemSet> Stock::GetItems(const GroupData* group) const {
    std::vector<ItemSet> items;
    ForEachHeld(SData(), group, [&items](const ItemSet& held) { items.push_back(held); });
    return items;
}

void Stock::AddItem(const ItemData* item, int quantity) {
    if (item) SData().AddItem(item->id, quantity);
}

void Stock::DropItem(ItemData* item, Vector3 pos, int quantity) {
    const int dropped = std::min(CountItem(item), quantity);
    // The pile is created before the count goes down, so a failed creation costs the stock
    // nothing.
    if (dropped > 0 && Item::Create(item, pos, dropped)) AddItem(item, -dropped);
}

bool Stock::HasCraftCost(const CraftData* craftable, int multiply) const {
    if (!craftable) return false;
    const CraftCostData cost = craftable->GetCraftCost();
    return std::ranges::all_of(
               cost.items,
               [&](const auto& line) { return HasCostLine(line.first, line.second, multiply); }) &&
           std::ranges::all_of(cost.fillers, [&](const auto& line) {
               return HasCostLine(line.first, line.second, multiply);
           });
}

void Stock::PayCraftCost(const CraftData* craftable, int multiply) {
    if (!craftable) return;
    const CraftCostData cost = craftable->GetCraftCost();
    // Exact items go first, so the fillers below are drawn from what is left.
    for (const auto& [item, quantity] : cost.items) AddItem(item, SaturatingMultiply(-quantity, multiply));
    for (const auto& [group, quantity] : cost.fillers)
        PayItemGroup(group, SaturatingMultiply(quantity, multiply));
}

void Stock::RefundCraftCost(const CraftData* craftable, int multiply) {
    if (!craftable) return;
    for (const ItemSet& set : craftable->craft_items)
        AddItem(set.item, SaturatingMultiply(set.quantity, multiply));
}

void Stock::PayItemGroup(const GroupData* group, int quantity) {
    // A null group matches every item, so without this return it would be paid out of the whole
    // stock.
    if (!group) return;
    // A copy, because AddItem changes the record while the loop runs. With 5 held at priority 1
    // and 4 at priority 2, a payment of 7 takes 5 and then 2. When the members run out, the rest
    // goes unpaid without notice.
    std::vector<ItemSet> members = GetItems(group);
    std::ranges::stable_sort(members, {}, [](const ItemSet& held) { return held.item->priority; });
    for (const ItemSet& held : members) {
        if (quantity < 1) break;
        const int taken = std::min(held.quantity, quantity);
        AddItem(held.item, -taken);
        quantity -= taken;
    }
}

}  // namespace Marrowvale
