#pragma once

#include <cstdint>
#include <optional>

#include "core/data/item_data.h"
#include "core/save/inventory_data.h"
#include "platform/scene/component.h"

namespace Marrowvale {

class Selectable;
class UniqueID;

/// What the two containers share, `Inventory` for goods and `BarrackInventory` for soldiers. The counts
/// themselves live in the saved game.
class Stock : public Component {
public:
    void Describe(Fields& fields) override;

    /// The key of its record: the shared one when it is `global` or has no `UniqueID`.
    std::string_view UID() const;
    virtual StockData& SData() const = 0;
    Selectable* GetSelectable() const { return select; }

    int CountItem(const ItemData* item) const { return item ? SData().GetQuantity(item->id) : 0; }
    bool HasItem(const ItemData* item, int quantity = 1) const { return CountItem(item) >= quantity; }
    /// The null group counts every item.
    int CountItemGroup(const GroupData* group) const;
    bool HasItemGroup(const GroupData* group, int quantity = 1) const {
        return CountItemGroup(group) >= quantity;
    }
    int CountItems() const { return SData().GetTotal(); }
    bool IsEmpty() const { return CountItems() == 0; }

    int GetCargo() const { return SData().GetTotalCargo(); }
    /// The largest integer where there is no limit.
    int GetCargoMax() const;
    int CountAvailableCargo() const { return SaturatingSubtract(GetCargoMax(), GetCargo()); }
    bool IsMax() const { return GetCargo() >= GetCargoMax(); }
    void SetCargoBonus(int bonus) { cargo_bonus = bonus; }

    std::optional<ItemSet> GetItem(const ItemData* item) const;
    /// The held member with the highest priority; the first wins a tie.
    std::optional<ItemSet> GetItem(const GroupData* group) const;
    std::optional<ItemSet> GetItem(ItemType type, const GroupData* group) const;
    /// The held consumable that does most for `attr`; priority breaks a tie.
    std::optional<ItemSet> GetItem(ItemType type, const GroupData* group, AttributeType attr) const;
    /// In the order they arrived.
    std::vector<ItemSet> GetItems(const GroupData* group = nullptr) const;

    /// A negative quantity takes away. The cargo limit is the caller's business.
    void AddItem(const ItemData* item, int quantity);
    /// Puts up to `quantity` on the ground as a pile.
    void DropItem(ItemData* item, Vector3 pos, int quantity);

    /// One line of a cost, `multiply` times over. Every test of a cost against the stock comes here.
    bool HasCostLine(const ItemData* item, int quantity, int multiply = 1) const {
        return Covers(CountItem(item), quantity, multiply);
    }
    bool HasCostLine(const GroupData* group, int quantity, int multiply = 1) const {
        return Covers(CountItemGroup(group), quantity, multiply);
    }
    /// Items and group fillers, `multiply` times over; requirements play no part.
    bool HasCraftCost(const CraftData* craftable, int multiply = 1) const;
    /// Takes what there is: ask `HasCraftCost` first.
    void PayCraftCost(const CraftData* craftable, int multiply = 1);
    /// Gives back the items, but not the group fillers.
    void RefundCraftCost(const CraftData* craftable, int multiply = 1);
    /// The members of lowest priority go first.
    void PayItemGroup(const GroupData* group, int quantity);

    bool global = true;
    int cargo_max = 100;                  // 0 or less: no limit
    std::vector<ItemSet> starting_items;  // put in when its record is first made

protected:
    explicit Stock(std::string_view global_key) : global_key(global_key) {}

    void OnCreate() override;

    Ref<UniqueID> uid;
    LookupHint hint;

private:
    /// In 64 bits, so that not even a full stock covers a cost past the largest count.
    static bool Covers(int held, int quantity, int multiply) {
        return held >= std::int64_t{quantity} * multiply;
    }

    std::string_view global_key;
    Ref<Selectable> select;
    int cargo_bonus = 0;
};

}  // namespace Marrowvale
