#pragma once

#include "core/ui/slot_face.h"
#include "core/ui/ui_slot.h"

namespace Marrowvale {

class Animator;
class CraftData;
class ItemData;
struct ItemSet;

/// An item with a count, which cannot be clicked.
class ItemIcon final : public Component, public SlotFace {
public:
    void Describe(Fields& fields) override;

    void SetItem(ItemData* shown, int count);
    void Hide() { Object().SetActive(false); }
    ItemData* GetItem() const { return item; }

private:
    ItemData* item = nullptr;
};

/// A slot that holds an item with a count.
class ItemSlot : public UISlot, public SlotFace {
public:
    void Describe(Fields& fields) override;

    void SetSlot(ItemData* shown, int quant);
    ItemData* GetItem() const { return item; }

private:
    ItemData* item = nullptr;
};

/// Fills the slots in order, as far as they go, and hides the rest.
void ShowItems(const std::vector<Ref<ItemSlot>>& slots, const std::vector<ItemSet>& items);

/// One entry of a trade window, with its price. It is named and highlighted while it is selected.
class ShopSlot final : public UISlot, public SlotFace {
public:
    void Describe(Fields& fields) override;

    void SetBuySlot(ItemData* ware, int price, int count) { SetSlot(ware, price, count, false, true); }
    void SetSellSlot(ItemData* ware, int price, int count, bool tradable) {
        SetSlot(ware, price, count, true, tradable);
    }
    /// No ware leaves an empty cell. One that is not `tradable` is half faded and has no price.
    void SetSlot(ItemData* ware, int price, int count, bool sell, bool tradable);
    void AnimateGain();

    CraftData* GetCraftable() const;
    ItemData* GetItem() const { return item; }
    bool IsSell() const { return is_sell; }

    Ref<Text> cost;
    Ref<Image> highlight;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowSelection();

    Ref<Animator> animator;
    ItemData* item = nullptr;
    bool is_sell = false;
};

}  // namespace Marrowvale
