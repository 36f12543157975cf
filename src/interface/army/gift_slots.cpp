/*
 * Fills cells with the goods of the "resource_gift" group and the quantities held in the global
 * inventory. `ListGifts` is the common source: the panel here lays out the whole list, including
 * goods of which none are held.
 */
#include "interface/army/gift_slots.h"

#include "core/data/data_tool.h"
#include "core/ui/item_slots.h"
#include "platform/resource/fields.h"
#include "platform/ui/image.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

std::vector<ItemData*> GiftItemSlot::ListGifts() {
    return DataTool::GetGroupItemData(ItemData::GetAll(), "resource_gift");
}

void GiftItemSlot::SetSlot(ItemData* gift, int quant, bool available) {
    constexpr float kFaded = 0.5f;
    item = gift;
    Show();
    if (gift) {
        ShowFace(gift->icon, gift->GetTitle(), quant);
        if (icon) icon->color = Color::White().WithAlpha(available ? 1 : kFaded);
    } else {
        ShowFace(nullptr, "", 0);
        UnselectSlot();
    }
}

ItemData* GiftItemSlot::GetItem() const {
    return static_cast<ItemData*>(item);
}

void GiftItemSlot::OnUpdate() {
    CraftSlot::OnUpdate();
    SetHighlight(selected || key_hover);
}

void MapGiftPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("GiftItems", GiftItems);
    fields("warn1", warn1);
}

void MapGiftPanel::Show(bool instant) {
    UIPanel::Show(instant);
    if (warn1) warn1->SetActive(false);
    CityGiftRefresh();
}

void MapGiftPanel::CityGiftRefresh() {
    const std::vector<ItemData*> gifts = GiftItemSlot::ListGifts();
    auto gift = gifts.begin();
    // Cells hidden by an earlier refresh must be found again, hence the inactive ones too. Each is
    // hidden first and filled only while gifts remain, so spare cells stay hidden and gifts beyond
    // the last cell are not shown.
    for (ItemSlot* slot : GiftItems->GetComponentsInChildren<ItemSlot>(Inactive::Include)) {
        slot->Hide();
        if (gift == gifts.end()) continue;
        slot->SetSlot(*gift, Inventory::GetGlobalData().GetQuantity((*gift)->id));
        ++gift;
    }
}

}  // namespace Marrowvale
