/*
 * Keeps what a unit wears in a saved record of item ids and quantities, apart from its inventory,
 * and makes the models on its body follow. Equipping changes only the record; GetItems notices
 * when the ids differ from those it last listed, rebuilds its list and marks the models stale, and
 * the next update adds and removes models. Showing or hiding a tool sets the same mark. Default
 * items count towards the bonuses but are kept outside the record.
 */
#include "units/character/character_equip.h"

#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "core/services/effects/anim_fx.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/resource/fields.h"
#include "platform/scene/scene.h"
#include "units/character/character.h"
#include "units/colonists/person.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

namespace {

constexpr std::string_view kRecordSuffix = "_equip";
constexpr std::string_view kCarry = "carry";

/// How many go on or come off at once, out of `held`.
int EquipStack(const ItemEquipData& item, int held) {
    const auto* ammunition = dynamic_cast<const ItemProjData*>(&item);
    // With an equip_stack of 20, 35 held give 20 and 12 held give 12. Anything but ammunition
    // moves one at a time.
    return ammunition ? std::min(held, ammunition->equip_stack) : 1;
}

}  // namespace

void CharacterEquip::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("starting_items", starting_items);
    fields("default_items", default_items);
}

void CharacterEquip::OnCreate() {
    character = GetComponent<Character>();
    inventory = GetComponent<Inventory>();
    uid = GetComponent<UniqueID>();
    animator = Object().GetComponentInChildren<Animator>();
    for (auto* point : Object().GetComponentsInChildren<EquipAttach>()) equip_attachments.emplace_back(point);
    // Inactive objects are included, since an effect may begin switched off.
    for (auto* fx : Object().GetComponentsInChildren<AttachFX>(Inactive::Include))
        attachments_fx.emplace_back(fx);
    carry_mesh = GetAttachFX(kCarry);
    // RefreshLoad touches the mesh only when the load changes, so the look without a load has to
    // be set here.
    if (carry_mesh) carry_mesh->Object().SetActive(false);
}

void CharacterEquip::OnStart() {
    // RefreshLoad uses both without a check.
    SetUpdating(character && inventory);
    // A unit that already has a record keeps what it wore, even if that was nothing.
    if (SaveData::Get()->HasInventory(GetEquipUID())) return;
    EquipData();  // its being there marks the unit as no longer new
    for (ItemEquipData* item : starting_items) EquipItem(item);
}

void CharacterEquip::OnUpdate() {
    GetItems();  // notices any change to the record
    // The mark is cleared before the refresh, so that a change noticed during it leads to another
    // refresh at the next update.
    if (std::exchange(models_stale, false)) RefreshModels();
    RefreshLoad();
}

const std::string& CharacterEquip::GetEquipUID() const {
    const std::string& id = UniqueID::Of(uid);
    if (id.empty()) return id;
    // The cached name is always some id plus the suffix, so the right length and the right
    // beginning prove that it is current. An id of 2 characters gives a name of 8.
    if (equip_uid.size() != id.size() + kRecordSuffix.size() || !equip_uid.starts_with(id)) {
        equip_uid = id + std::string(kRecordSuffix);
    }
    return equip_uid;
}

InventoryData& CharacterEquip::EquipData() const {
    return SaveData::Get()->GetInventory(GetEquipUID(), record_hint);
}

void CharacterEquip::EquipItem(Inventory* source, ItemEquipData* item) {
    if (!source || !item || item->equip_slot == EquipSlot::None || !source->HasItem(item)) return;
    // The slot is emptied first, because what comes off goes back to the source and counts in the
    // quantity below. With a stack of 20, 15 worn and 12 in the source, there are then 27: 20 go
    // on and 7 stay.
    UnequipItem(source, item->equip_slot);
    const int quantity = EquipStack(*item, source->CountItem(item));
    EquipData().AddItem(item->id, quantity);
    source->AddItem(item, -quantity);
}

void CharacterEquip::UnequipItem(Inventory* destination, ItemEquipData* item) {
    // Default items are not in the record as such, so being a default does not make an item
    // removable.
    if (!destination || !HasEquippedItem(item)) return;
    const int quantity = EquipStack(*item, EquipData().GetQuantity(item->id));
    EquipData().AddItem(item->id, -quantity);
    destination->AddItem(item, quantity);
}

// The reference leads to a cache that is rebuilt by the first call after a change. Do not hold it,
// or loop over it, while equipping or unequipping.
const std::vector<ItemEquipData*>& CharacterEquip::GetItems() const {
    static const InventoryData kNothing;
    // Find only looks. Creating the record here could make a new unit seem an old one to OnStart,
    // which would then hand out no starting items.
    const InventoryData* found = SaveData::Get()->inventories.Find(GetEquipUID(), record_hint);
    const StringMap<int>& record = (found ? *found : kNothing).items;
    // Only ids are compared with the record, so a change of quantity alone rebuilds nothing.
    if (listed_defaults == default_items.size() &&
        std::ranges::equal(record, listed_ids, {}, &StringMap<int>::Entry::first)) {
        return items;
    }

    items = default_items;
    listed_defaults = default_items.size();
    listed_ids = record.Keys();
    for (const std::string& id : listed_ids) {
        // An id that names no equipment is skipped but stays in listed_ids; otherwise the
        // comparison above would fail at every call.
        if (ItemEquipData* item = ItemEquipData::Get(id)) items.push_back(item);
    }
    models_stale = true;
    return items;
}

std::span<ItemEquipData* const> CharacterEquip::Equipped() const {
    // GetItems puts the defaults first and rebuilds when their number changes, so skipping that
    // many leaves exactly the recorded items.
    return std::span(GetItems()).subspan(default_items.size());
}

ItemEquipData* CharacterEquip::GetEquippedItem(EquipSlot slot) const {
    return FindFirst(Equipped(), [slot](const ItemEquipData& item) { return item.equip_slot == slot; });
}

ItemEquipData* CharacterEquip::GetEquippedItem(const GroupData* group) const {
    return FindFirst(Equipped(), [group](const ItemEquipData& item) { return item.HasGroup(group); });
}

ItemEquipData* CharacterEquip::GetDefaultItem(const GroupData* group) const {
    return FindFirst(default_items, [group](const ItemEquipData& item) { return item.HasGroup(group); });
}

std::vector<ItemSet> CharacterEquip::GetEquippedItems() const {
    std::vector<ItemSet> sets;
    for (const auto& [id, quantity] : EquipData().items) {
        if (ItemData* item = ItemData::Get(id)) sets.push_back({item, quantity});
    }
    return sets;
}

bool CharacterEquip::HasEquippedItem(const ItemData* item) const {
    return item && EquipData().HasItem(item->id);
}

float CharacterEquip::GetEquipBonus(BonusType bonus, const Interactable* target,
                                    const CraftData* itarget) const {
    float sum = 0;
    for (const ItemEquipData* item : GetItems()) {
        // An item counts once whatever its quantity: 20 arrows with a bonus of 0.1 add 0.1, not 2.
        if (item->bonus == bonus && BonusCounts(*item, bonus, target, itarget)) sum += item->bonus_value;
    }
    return sum;
}

int CharacterEquip::GetEquipAttackBonus() const {
    int sum = 0;
    for (const ItemEquipData* item : GetItems()) sum += item->attack_damage;
    return sum;
}

int CharacterEquip::GetEquipArmorBonus() const {
    int sum = 0;
    for (const ItemEquipData* item : GetItems()) sum += item->armor;
    return sum;
}

void CharacterEquip::ShowTool(GroupData* tool) {
    // A tool is listed at most once, so one HideTool ends it however often it was shown.
    if (!tool || IsToolVisible(tool)) return;
    active_tools.push_back(tool);
    models_stale = true;
}

void CharacterEquip::HideTool(GroupData* tool) {
    if (std::erase(active_tools, tool) > 0) models_stale = true;
}

void CharacterEquip::HideTools() {
    if (!active_tools.empty()) models_stale = true;
    active_tools.clear();
}

bool CharacterEquip::IsToolVisible(const GroupData* group) const {
    return std::ranges::find(active_tools, group) != active_tools.end();
}

EquipAttach* CharacterEquip::GetEquipAttachment(EquipSlot slot) const {
    if (slot == EquipSlot::None) return nullptr;
    return FindFirst(equip_attachments, [slot](const EquipAttach& point) { return point.slot == slot; });
}

CharacterEquip::Model* CharacterEquip::GetEquipItemObject(EquipSlot slot) const {
    if (slot == EquipSlot::None) return nullptr;
    for (const VisibleItem& visible : visible_items) {
        // The slot compared is the model's own, not the item's. A model may also be gone while its
        // entry is still listed.
        if (visible.model && visible.model->slot == slot) return visible.model;
    }
    return nullptr;
}

AttachFX* CharacterEquip::GetAttachFX(std::string_view id) const {
    return FindFirst(attachments_fx, [id](const AttachFX& fx) { return fx.id == id; });
}

std::vector<ItemEquipData*> CharacterEquip::ChooseShownItems() const {
    std::vector<ItemEquipData*> shown;
    const auto show = [&shown](ItemEquipData* item) {
        // Each slot goes to the first item that asks for it. A missing item or a taken slot gives
        // false, which lets the caller try another.
        const bool fits = item && item->Type() == ItemType::Equipment &&
                          std::ranges::count(shown, item->equip_slot, &ItemEquipData::equip_slot) == 0;
        if (fits) shown.push_back(item);
        return fits;
    };
    for (const GroupData* tool : active_tools) {
        // An equipped tool is preferred to a default one. Because tools choose first, an axe in
        // use hides a sword worn in the same slot.
        if (!show(GetEquippedItem(tool))) show(GetDefaultItem(tool));
    }
    for (ItemEquipData* item : Equipped()) show(item);
    return shown;
}

void CharacterEquip::RefreshModels() {
    std::vector<ItemEquipData*> missing = ChooseShownItems();
    std::erase_if(visible_items, [&missing](const VisibleItem& visible) {
        // What is already visible is struck from the missing items, so only the rest get new
        // models. With A and B visible and B and C wanted, A is removed, B keeps its model and C
        // is added.
        const bool stays = std::erase(missing, visible.item) > 0;
        if (!stays && visible.model) visible.model->Remove();
        return !stays;
    });
    for (ItemEquipData* item : missing) AddVisibleItem(*item);
}

void CharacterEquip::AddVisibleItem(ItemEquipData& item) {
    // An item that yields no model is not entered in visible_items, so the next refresh tries it
    // again.
    if (!item.equip_template) return;
    SceneObject& object = Scene::Instantiate(*item.equip_template, {&Object()});
    auto* model = object.GetComponent<Model>();
    if (!model) {
        Log::Error("The equip_template of " + item.id + " has no EquipItem");
        object.Destroy();
        return;
    }
    model->data = &item;
    model->AttachTo(GetEquipAttachment(model->slot));
    visible_items.push_back({&item, model});
}

void CharacterEquip::RefreshLoad() {
    // The load is hidden while an action holds a looping animation or the unit fights, though the
    // goods remain in the inventory.
    const bool carries = !character->IsCustomAnim() && !character->IsFighting() && !inventory->IsEmpty();
    if (carries == std::exchange(carrying, carries)) return;
    if (animator) animator->SetBool(kCarry, carries);
    if (carry_mesh) carry_mesh->Object().SetActive(carries);
}

}  // namespace Marrowvale
