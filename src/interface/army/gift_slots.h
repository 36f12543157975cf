#pragma once

#include "core/ui/craft_slot.h"
#include "core/ui/ui_panel.h"

namespace Marrowvale {

class ItemData;
class ItemSlot;

/// One of the goods that the colony could send to a city. It is highlighted while it is selected.
class GiftItemSlot final : public CraftSlot {
public:
    /// The goods that cities take as gifts, in the catalogue's order.
    static std::vector<ItemData*> ListGifts();

    using CraftSlot::SetSlot;
    /// No gift leaves an empty cell. One that is not `available` is half faded.
    void SetSlot(ItemData* gift, int quant, bool available);
    ItemData* GetItem() const;

private:
    void OnUpdate() override;
};

/// A plain list of every kind of gift, with how many the colony holds.
class MapGiftPanel final : public UIPanel, public Singleton<MapGiftPanel> {
public:
    void Describe(Fields& fields) override;
    void Show(bool instant = false) override;

    void CityGiftRefresh();

    Ref<SceneObject> GiftItems;  // holds the `ItemSlot`s
    Ref<SceneObject> warn1;
};

}  // namespace Marrowvale
