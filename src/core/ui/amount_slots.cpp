/*
 * Lets a minus and a plus button pick an amount, which stops at the limit in `quantity_num`. The
 * base offers both clicks as operations and drives the hover tooltip, while each heir decides the
 * step and the lowest amount. `SetSlot` supplies the limit, and a click changes only the amount
 * and the buttons, so the text waits for the next `SetSlot`.
 */
#include "core/ui/amount_slots.h"

#include <fmt/core.h>

#include "core/data/craft_data.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace Marrowvale {

namespace {

constexpr int kTradeStep = 10;

}  // namespace

void AmountSlot::Describe(Fields& fields) {
    CraftSlot::Describe(fields);
    fields.Required("add", add);
    fields.Required("subtract", subtract);
    // A pointer to a virtual method calls the heir's version, so heirs need not bind their own.
    fields.Operation("OnClickAdd", this, &AmountSlot::OnClickAdd);
    fields.Operation("OnClickSubtract", this, &AmountSlot::OnClickSubtract);
}

void AmountSlot::OnUpdate() {
    CraftSlot::OnUpdate();
    UpdateTooltip();
}

void ShopItemQuantity::Describe(Fields& fields) {
    AmountSlot::Describe(fields);
    fields("item_quantity", quantity);
}

void ShopItemQuantity::SetSlot(CraftData* craftable, int available) {
    // Must come before `CraftSlot::SetSlot`, which overwrites `item`. The same item set again
    // keeps the amount picked so far.
    if (!item || item->id != craftable->id) {
        item_num = 1;
        add->SetInteractable(true);  // the last item may have left both buttons off
    }
    quantity_num = available;
    CraftSlot::SetSlot(craftable, item_num);
}

void ShopItemQuantity::OnClickAdd() {
    if (item_num < quantity_num) {
        // With 25 available the amount goes 1, 11, 21, 25, and one more press switches the plus
        // off. Going down it is 25, 15, 5, 1.
        item_num = std::min(SaturatingAdd(item_num, kTradeStep), quantity_num);
    } else {
        add->SetInteractable(false);
    }
    if (item_num > 1) subtract->SetInteractable(true);
}

void ShopItemQuantity::OnClickSubtract() {
    add->SetInteractable(true);
    item_num = std::max(item_num - kTradeStep, 1);
    if (item_num == 1) subtract->SetInteractable(false);
}

void UsedItemSlot::SetSlot(CraftData* craftable, int held) {
    CraftSlot::SetSlot(craftable, held);
    ShowAmounts(held);
}

void UsedItemSlot::SetSlot(GroupData* filler, int held) {
    CraftSlot::SetSlot(filler, held);
    ShowAmounts(held);
}

void UsedItemSlot::OnClickAdd() {
    subtract->SetInteractable(true);
    if (++used_item_num >= quantity_num) add->SetInteractable(false);
}

void UsedItemSlot::OnClickSubtract() {
    add->SetInteractable(true);
    if (--used_item_num <= 0) subtract->SetInteractable(false);
}

void UsedItemSlot::ShowAmounts(int held) {
    quantity_num = held;
    // Five held and two picked read "5/2".
    if (quantity) quantity->SetText(fmt::format("{}/{}", held, used_item_num));
}

}  // namespace Marrowvale
