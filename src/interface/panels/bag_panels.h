#pragma once

#include "core/ui/refresh_timer.h"
#include "core/ui/ui_panel.h"
#include "platform/scene/registered.h"

namespace Marrowvale {

class Colonist;
class Inventory;
class ItemData;
class ItemSlot;
class Text;
class Toggle;

/// What the two bag windows share: a colonist, the weight of its load, and a refresh every second.
class CargoPanel : public UIPanel {
public:
    void Describe(Fields& fields) override;

    Colonist* GetColonist() const { return colonist; }
    /// All that the inventory has of the item becomes a pile at the colonist's feet.
    void DropItem(Inventory* from, ItemData* item);

    Ref<Text> cargo;

protected:
    void OnUpdate() override;

    /// Stays shut for a colonist without a bag.
    void Open(Colonist* owner);
    void Refresh();
    virtual void FillSlots() = 0;
    /// Null without a colonist.
    Inventory* Bag() const;

    Ref<Colonist> colonist;

private:
    RefreshTimer timer;
};

/// A colonist's bag and equipment beside the colony's stock. A click uses, puts on or takes off; a right
/// click drops.
class BagPanel final : public CargoPanel, public Singleton<BagPanel> {
public:
    void Describe(Fields& fields) override;

    void ShowColonist(Colonist* owner);
    /// Equips or consumes one, whichever the item is for.
    void UseItem(Inventory* from, ItemData* item);
    void UnequipItem(Inventory* to, ItemData* item);

    std::vector<Ref<ItemSlot>> bag_slots;
    std::vector<Ref<ItemSlot>> global_slots;
    std::vector<Ref<ItemSlot>> equipped_slots;
    Ref<class Toggle> drop_toggle;  // makes a click drop, since a finger has no right button

private:
    void OnCreate() override;
    void FillSlots() override;

    void OnClickGoods(Inventory* from, ItemData* item);
};

/// Only the bag, whose goods are dropped by a click.
class BagPanel2 final : public CargoPanel, public Singleton<BagPanel2> {
public:
    void Describe(Fields& fields) override;

    void ShowColonist(Colonist* owner) { Open(owner); }

    std::vector<Ref<ItemSlot>> slots;

private:
    void OnCreate() override;
    void FillSlots() override;
};

}  // namespace Marrowvale
