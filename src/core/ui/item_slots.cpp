/*
 * Puts items with counts into icons, plain slots and the cells of a trade window. All three draw
 * through the shared slot face and remember the item for later queries. A trade cell adds a price,
 * a gain animation and a selection mark, which it refreshes on every update.
 */
#include "core/ui/item_slots.h"

#include "core/data/item_data.h"
#include "platform/anim/animator.h"
#include "platform/resource/fields.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Marrowvale {

namespace {

constexpr float kUntradableAlpha = 0.5f;

}  // namespace

void ItemIcon::Describe(Fields& fields) {
    Component::Describe(fields);
    DescribeFace(fields);
}

void ItemIcon::SetItem(ItemData* shown, int count) {
    item = shown;
    ShowFace(item->icon, item->GetTitle(), count);
    Object().SetActive(true);
}

void ItemSlot::Describe(Fields& fields) {
    UISlot::Describe(fields);
    DescribeFace(fields);
}

void ItemSlot::SetSlot(ItemData* shown, int quant) {
    item = shown;
    ShowFace(item->icon, item->GetTitle(), quant);
    Show();
}

void ShowItems(const std::vector<Ref<ItemSlot>>& slots, const std::vector<ItemSet>& items) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i < items.size()) {
            // With five slots and three items, the first three are filled and the last two hidden.
            // Items beyond the last slot are not shown.
            slots[i]->SetSlot(items[i].item, items[i].quantity);
        } else {
            slots[i]->Hide();
        }
    }
}

void ShopSlot::Describe(Fields& fields) {
    UISlot::Describe(fields);
    DescribeFace(fields);
    fields.Check(fields.Has("icon"), "icon", "a value");
    fields.Required("cost", cost);
    fields("highlight", highlight);
}

void ShopSlot::SetSlot(ItemData* ware, int price, int count, bool sell, bool tradable) {
    // Compared before `item` is replaced. Emptying a cell or setting the same ware again, say with
    // a new count, plays nothing.
    if (ware && ware != item) AnimateGain();
    item = ware;
    if (item) {
        ShowFace(item->icon, item->GetTitle(), count > 1 ? count : 0);
        icon->color.a = tradable ? 1 : kUntradableAlpha;
        cost->SetNumber(price);
        is_sell = sell;
    } else {
        ShowFace(nullptr, "", 0);
        // An empty cell must not stay selected, or `ShowSelection` would go on highlighting it.
        selected = false;
    }
    icon->SetEnabled(item != nullptr);
    cost->SetEnabled(item && tradable);
    ShowSelection();
    Show();
}

void ShopSlot::AnimateGain() {
    // The animator is looked up in `OnStart`, so a cell filled before then appears without the
    // animation.
    if (animator) animator->SetTrigger("gain");
}

CraftData* ShopSlot::GetCraftable() const {
    // Defined here because the header only declares both types, and turning an `ItemData` into its
    // base needs their full definitions.
    return item;
}

void ShopSlot::OnStart() {
    animator = GetComponent<Animator>();
    ShowSelection();
}

void ShopSlot::OnUpdate() {
    UISlot::OnUpdate();
    // Selection and key hover can change without a call to `SetSlot`, so the marks are brought up
    // to date here.
    ShowSelection();
}

void ShopSlot::ShowSelection() {
    if (highlight) highlight->SetEnabled(selected || key_hover);
    if (title) title->SetEnabled(selected);
}

}  // namespace Marrowvale
