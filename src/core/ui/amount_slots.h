#pragma once

#include "core/ui/craft_slot.h"

namespace Marrowvale {

class Button;

/// A craft slot with a minus and a plus, which pick an amount out of `quantity_num`.
class AmountSlot : public CraftSlot {
public:
    void Describe(Fields& fields) override;

    virtual void OnClickAdd() = 0;
    virtual void OnClickSubtract() = 0;

    Ref<Button> add;
    Ref<Button> subtract;
    int quantity_num = 0;

protected:
    void OnUpdate() override;
};

/// How many of one item to trade, picked in tens. The text follows at the window's next `SetSlot`.
class ShopItemQuantity final : public AmountSlot {
public:
    void Describe(Fields& fields) override;

    using AmountSlot::SetSlot;
    /// Another item than before starts again from one.
    void SetSlot(CraftData* craftable, int available) override;
    void OnClickAdd() override;
    void OnClickSubtract() override;

    int item_num = 1;
};

/// How many to use out of those held, picked one by one.
class UsedItemSlot final : public AmountSlot {
public:
    void SetSlot(CraftData* craftable, int held) override;
    void SetSlot(GroupData* filler, int held) override;
    void OnClickAdd() override;
    void OnClickSubtract() override;

    int used_item_num = 0;

private:
    void ShowAmounts(int held);
};

}  // namespace Marrowvale
