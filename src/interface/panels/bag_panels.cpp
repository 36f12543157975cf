/*
 * Runs the two windows that show what a colonist carries. Opening one stores the colonist and
 * shows the window only if there is a bag; after that, item orders and a timer lead to Refresh,
 * which rewrites the load and has the subclass fill its slots. Slot clicks are wired once, in
 * OnCreate, and look up inventory and item at the moment of the click, so they follow whichever
 * colonist is shown.
 */
#include "interface/panels/bag_panels.h"

#include "core/data/item_data.h"
#include "core/ui/item_slots.h"
#include "interface/panels/object_panel.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "units/character/character.h"
#include "units/character/character_equip.h"
#include "units/colonists/colonist.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

namespace {

constexpr float kRefreshInterval = 1;

CharacterEquip* EquipmentOf(const Colonist* colonist) {
    return colonist ? colonist->GetCharacter()->GetEquip() : nullptr;
}

}  // namespace

void CargoPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("cargo", cargo);
}

void CargoPanel::DropItem(Inventory* from, ItemData* item) {
    if (!colonist || !from || !item) return;
    from->DropItem(item, colonist->Position(), std::numeric_limits<int>::max());
    Refresh();
}

void CargoPanel::OnUpdate() {
    UIPanel::OnUpdate();
    if (visible && timer.IsDue(kRefreshInterval)) Refresh();
}

void CargoPanel::Open(Colonist* owner) {
    colonist = owner;
    if (!Bag()) return;
    Show(false);
    Refresh();
}

void CargoPanel::Refresh() {
    // Restarted by any refresh, so one that follows a click puts off the next timed one by a full
    // interval.
    timer.Restart();
    if (!Bag()) return;
    cargo->SetText(OutOf(Bag()->GetCargo(), Bag()->GetCargoMax()));
    FillSlots();
}

Inventory* CargoPanel::Bag() const {
    return colonist ? colonist->GetInventory() : nullptr;
}

void BagPanel::Describe(Fields& fields) {
    CargoPanel::Describe(fields);
    fields("bag_slots", bag_slots);
    fields("global_slots", global_slots);
    fields("equipped_slots", equipped_slots);
    fields.Required("drop_toggle", drop_toggle);
}

void BagPanel::ShowColonist(Colonist* owner) {
    // Reset for the newly shown colonist, so that a first click uses goods instead of dropping
    // them.
    drop_toggle->SetOn(false);
    // An owner without equipment is passed on as null and Open returns before showing anything.
    // FillSlots and UseItem rely on this, as they use the equipment unchecked.
    Open(EquipmentOf(owner) ? owner : nullptr);
}

void BagPanel::UseItem(Inventory* from, ItemData* item) {
    // A slot can lag behind the inventory by up to a refresh interval, so the item may be gone by
    // the time it is clicked.
    if (!colonist || !from || !item || !from->HasItem(item)) return;
    if (auto* gear = dynamic_cast<ItemEquipData*>(item)) EquipmentOf(colonist)->EquipItem(from, gear);
    if (item->Type() == ItemType::Consumable) colonist->UseItem(from, item, false);
    Refresh();
}

void BagPanel::UnequipItem(Inventory* to, ItemData* item) {
    auto* gear = dynamic_cast<ItemEquipData*>(item);
    if (!colonist || !to || !gear || !EquipmentOf(colonist)->HasEquippedItem(gear)) return;
    EquipmentOf(colonist)->UnequipItem(to, gear);
    Refresh();
}

void BagPanel::OnCreate() {
    CargoPanel::OnCreate();
    // The source is a function, not a pointer, because the bag belongs to whichever colonist is
    // shown when the click comes.
    const auto offer = [this](const std::vector<Ref<ItemSlot>>& slots, auto source) {
        for (ItemSlot* slot : slots) {
            slot->onClick.Connect(this, [=, this] { OnClickGoods(source(), slot->GetItem()); });
            slot->onClickRight.Connect(this, [=, this] { DropItem(source(), slot->GetItem()); });
        }
    };
    offer(bag_slots, [this] { return Bag(); });
    offer(global_slots, &Inventory::GetGlobal);
    for (ItemSlot* slot : equipped_slots) {
        // Gear goes to the colony's stock, not into the bag. An empty slot's null item fails the
        // cast in UnequipItem and nothing happens.
        const auto take_off = [this, slot] { UnequipItem(Inventory::GetGlobal(), slot->GetItem()); };
        slot->onClick.Connect(this, take_off);
        slot->onClickRight.Connect(this, take_off);
    }
}

void BagPanel::FillSlots() {
    const Inventory* stock = Inventory::GetGlobal();
    // Bag() needs no check here, since Refresh returns early without one.
    ShowItems(bag_slots, Bag()->GetItems());
    ShowItems(global_slots, stock ? stock->GetItems() : std::vector<ItemSet>{});
    ShowItems(equipped_slots, EquipmentOf(colonist)->GetEquippedItems());
}

void BagPanel::OnClickGoods(Inventory* from, ItemData* item) {
    if (drop_toggle->IsOn()) {
        DropItem(from, item);
    } else {
        UseItem(from, item);
    }
}

void BagPanel2::Describe(Fields& fields) {
    CargoPanel::Describe(fields);
    fields("slots", slots);
}

void BagPanel2::OnCreate() {
    CargoPanel::OnCreate();
    for (ItemSlot* slot : slots)
        slot->onClick.Connect(this, [this, slot] { DropItem(Bag(), slot->GetItem()); });
}

void BagPanel2::FillSlots() {
    ShowItems(slots, Bag()->GetItems());
}

}  // namespace Marrowvale
