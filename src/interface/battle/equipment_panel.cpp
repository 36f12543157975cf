/*
 * Moves equipment between the colony's stock, the saved slots and the avatar, and draws all three.
 * A click on a line or on a slot ends in `Exchange`, which changes the stock and the save first
 * and then has the panel show the result. `RefreshPanel` rebuilds both columns and the armour
 * total from that data, also at intervals while the panel is visible, since the stock changes
 * without it. It doesn't redraw the slot pictures: those change only through `EquipItem`.
 */
#include "interface/battle/equipment_panel.h"

#include "army/avatar/avatar_inventory.h"
#include "core/data/item_data.h"
#include "core/save/save_data.h"
#include "core/ui/small_widgets.h"
#include "core/ui/the_ui.h"
#include "platform/resource/fields.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "world/economy/inventory.h"

namespace Marrowvale {
namespace {

constexpr float kRefreshInterval = 1;
constexpr Color kEmptyTint = {0.3f, 0.22f, 0.12f, 0.25f};

// Without a global stock everything counts as zero, so the columns come up empty and `SetEquip`
// does nothing.
int InStock(const ItemData* item) {
    const Inventory* stock = Inventory::GetGlobal();
    return stock ? stock->CountItem(item) : 0;
}

/// Trades what the slot holds for one `item` from the stock, or for nothing.
void Exchange(int index, ItemEquipData* item) {
    Inventory& stock = *Inventory::GetGlobal();
    // The old item must be read and returned before the slot is cleared below. Swapping an item
    // for another of its kind evens out: a stock of 1 goes to 2 and back to 1.
    if (const ItemEquipData* old = AvatarInventory::SavedItem(index)) stock.AddItem(old, 1);
    auto& saved = SaveData::Get()->item_equips.at(static_cast<std::size_t>(index));
    saved.reset();
    if (item) {
        saved = SaveEquipItemData{item->id};
        stock.AddItem(item, -1);
    }
    EquipmentPanel& panel = *EquipmentPanel::Get();
    // Comes after the stock and the save are settled, because `RefreshPanel` reads its counts from
    // the one and its armour total from the other.
    panel.EquipItem(index, item);
    panel.RefreshPanel();
}

}  // namespace

void EquipmentLine::Describe(Fields& fields) {
    GoodsLine::Describe(fields);
    fields.Operation("OnButtonEquip", this, &EquipmentLine::OnButtonEquip);
}

// Null is stored but leaves the line's picture and text as they were; hiding a line is left to
// `FillColumn`.
void EquipmentLine::SetLine(ItemEquipData* value) {
    item = value;
    if (item) Show(*item, InStock(item) > 0 ? std::to_string(InStock(item)) : "");
}

// Does nothing for a line without an item or an item for which `SlotOf` finds no slot.
void EquipmentLine::OnButtonEquip() {
    if (const auto slot = item ? AvatarInventory::SlotOf(*item) : std::nullopt) SetEquip(*slot);
}

void EquipmentLine::SetEquip(int index) {
    // A colonist may have taken the last one since the line was filled.
    if (InStock(item) > 0) Exchange(index, item);
}

void EquipmentSlot::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("defaultIcon", defaultIcon);
}

// On an empty slot nothing goes to the stock, and the panel is merely redrawn.
void EquipmentSlot::OnButtonClick() {
    Exchange(index, nullptr);
}

void EquipmentSlot::ShowItem(const ItemEquipData* item) {
    Image& icon = *Object().FindChild("Icon")->GetComponent<Image>();
    icon.SetSprite(item ? item->icon : defaultIcon);
    icon.color = item ? Color::White() : kEmptyTint;
}

void EquipmentSlot::OnCreate() {
    GetComponent<Button>()->onClick.Connect(this, &EquipmentSlot::OnButtonClick);
}

void EquipmentPanel::Describe(Fields& fields) {
    UIPanel::Describe(fields);
    fields.Required("ArmorLinesContent", ArmorLinesContent);
    fields.Required("WeaponLinesContent", WeaponLinesContent);
    fields("ArmorTabGroup", ArmorTabGroup);
    fields("WeaponTabGroup", WeaponTabGroup);
    fields("player_equipments", player_equipments);
    fields("armor_total", armor_total);
    // A button's place in this list is its slot number, so the list has to match the slots one for
    // one.
    fields.Check(player_equipments.size() == AvatarInventory::kSlots, "player_equipments",
                 "a button for each slot");
}

void EquipmentPanel::Show(bool instant) {
    UIPanel::Show(instant);
    RefreshPanel();
}

void EquipmentPanel::Toggle(bool instant) {
    UIPanel::Toggle(instant);
    TheUI::NoteOpened(BottomBar::Equip);
}

void EquipmentPanel::RefreshPanel() {
    // A refresh after a click or a change of tab also puts off the next periodic one.
    timer.Restart();
    TabFilter::Select(ArmorTabGroup, armorFilter);
    TabFilter::Select(WeaponTabGroup, weaponFilter);
    FillColumn(armorLines, "armor", armorFilter);
    FillColumn(weaponLines, "weapon", weaponFilter);

    int armor = 0;
    for (int index = 0; index < AvatarInventory::kSlots; ++index) {
        // Summed from the saved slots and not from the avatar, so the total is right even while
        // there is no avatar.
        if (const ItemEquipData* item = AvatarInventory::SavedItem(index)) armor += item->armor;
    }
    if (armor_total) armor_total->SetNumber(armor);
}

void EquipmentPanel::InitPanel() {
    int index = 0;
    for (EquipmentSlot* slot : player_equipments) {
        // The number has to be set before the button is of use, as `OnButtonClick` passes it to
        // `Exchange`.
        slot->index = index++;
        EquipItem(slot->index, AvatarInventory::SavedItem(slot->index));
    }
}

void EquipmentPanel::EquipItem(int index, ItemEquipData* data) {
    player_equipments.at(static_cast<std::size_t>(index))->ShowItem(data);
    // The picture changes even when there is no avatar to dress.
    if (AvatarInventory* avatar = AvatarInventory::Get()) avatar->SetItem(index, data);
}

void EquipmentPanel::OnClickArmorTab(TabFilter* filter) {
    // A tab whose group is null lifts the filter, and the column shows everything of its kind.
    armorFilter = filter->filter_group;
    RefreshPanel();
}

void EquipmentPanel::OnClickWeaponTab(TabFilter* filter) {
    weaponFilter = filter->filter_group;
    RefreshPanel();
}

void EquipmentPanel::OnCreate() {
    UIPanel::OnCreate();
    // Lines that are inactive at this point must be found too, or `FillColumn` could never fill
    // them.
    armorLines = ArmorLinesContent->GetComponentsInChildren<EquipmentLine>(Inactive::Include);
    weaponLines = WeaponLinesContent->GetComponentsInChildren<EquipmentLine>(Inactive::Include);
}

void EquipmentPanel::OnStart() {
    for (TabFilter* tab : TabFilter::GetAll(ArmorTabGroup))
        tab->onClick.Connect(this, &EquipmentPanel::OnClickArmorTab);
    for (TabFilter* tab : TabFilter::GetAll(WeaponTabGroup))
        tab->onClick.Connect(this, &EquipmentPanel::OnClickWeaponTab);
    for (ItemData* item : ItemData::GetAll()) {
        // Keeps only what can be equipped, in the order of `GetAll`, which becomes the order of
        // the lines.
        if (auto* equipment = dynamic_cast<ItemEquipData*>(item)) equips.push_back(equipment);
    }
    InitPanel();
}

void EquipmentPanel::OnUpdate() {
    UIPanel::OnUpdate();
    if (visible && timer.IsDue(kRefreshInterval)) RefreshPanel();
}

void EquipmentPanel::FillColumn(const std::vector<EquipmentLine*>& lines, std::string_view group,
                                const GroupData* filter) const {
    // Items take lines from the top without gaps. With three lines and five matching items the
    // last two are left out; with two items the third line is hidden.
    auto line = lines.begin();
    for (ItemEquipData* item : equips) {
        if (line != lines.end() && item->HasGroup(group) && (!filter || item->HasGroup(filter)) &&
            InStock(item) > 0)
            (*line++)->SetLine(item);
    }
    for (; line != lines.end(); ++line) (*line)->Hide();
}

}  // namespace Marrowvale
