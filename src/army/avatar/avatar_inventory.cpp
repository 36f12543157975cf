/*
 * Keeps what each slot holds apart from what is already on show. SetItem() only records the item,
 * marks the slot as not shown and asks for an update; OnUpdate() then fits out every such slot,
 * recounts armour and speed, sees that a weapon is drawn, and stays idle until the next change.
 * Several changes in one frame therefore cost one pass.
 */
#include "army/avatar/avatar_inventory.h"

#include "army/creature/creature.h"
#include "army/creature/mount.h"
#include "army/creature/rider.h"
#include "army/creature/weapon_manager.h"
#include "core/data/item_data.h"
#include "core/save/save_data.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"

namespace Marrowvale {
namespace {

/// The first `Holster::kCount` are the holsters, in their order.
constexpr std::array<EquipSlot, AvatarInventory::kSlots> kSlotKinds = {
    EquipSlot::Hand, EquipSlot::Hand, EquipSlot::Bow, EquipSlot::Throw, EquipSlot::Head, EquipSlot::Body,
    EquipSlot::Leg,  EquipSlot::Feet, EquipSlot::Arm, EquipSlot::Cape,  EquipSlot::Horse};
constexpr int kHorseSlot = AvatarInventory::kSlots - 1;
constexpr float kHorseDistance = 2;

// SavedItem() checks an index against kSlots and then uses it on the saved array, so the two sizes
// must agree.
static_assert(AvatarInventory::kSlots == SaveData::kEquipSlots);

bool IsSlot(int index) {
    return index >= 0 && index < AvatarInventory::kSlots;
}

Template* WeaponOf(const ItemEquipData& item) {
    return Template::Find("battle/weapons/" + item.id);
}

}  // namespace

std::optional<int> AvatarInventory::SlotOf(const ItemEquipData& item) {
    // Two slots are of the Hand kind, and a search by kind would always give the first. The
    // weapon's holster decides instead: short weapons go to 0, all others to 1, as does an item
    // without a weapon template.
    if (item.equip_slot == EquipSlot::Hand) {
        Template* weapon = WeaponOf(item);
        return weapon && Weapon::HolsterOf(*weapon) == Holster::kShort ? 0 : 1;
    }
    const auto* kind = std::ranges::find(kSlotKinds, item.equip_slot);
    if (kind == kSlotKinds.end()) return std::nullopt;
    return static_cast<int>(kind - kSlotKinds.begin());
}

ItemEquipData* AvatarInventory::SavedItem(int index) {
    const SaveData* save = SaveData::Get();
    if (!save || !IsSlot(index)) return nullptr;
    const auto& saved = save->item_equips[static_cast<std::size_t>(index)];
    return saved ? ItemEquipData::Get(saved->equipId) : nullptr;
}

void AvatarInventory::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("kit", kit);
    fields("sidearm", sidearm);
}

ItemEquipData* AvatarInventory::ItemAt(int index) const {
    return IsSlot(index) ? slots[static_cast<std::size_t>(index)].item : nullptr;
}

void AvatarInventory::SetItem(int index, ItemEquipData* item) {
    // An index out of range is dropped quietly; OnCreate() relies on this when it passes -1 for an
    // item without a slot.
    if (!IsSlot(index) || ItemAt(index) == item) return;
    Slot& slot = slots[static_cast<std::size_t>(index)];
    slot.item = item;
    slot.shown = false;
    SetUpdating(true);
}

void AvatarInventory::OnCreate() {
    creature = GetComponent<Creature>();
    // Taken before anything is worn, as the base that CountBenefits() starts from.
    bare_armor = GetComponent<DamageReceiver>()->armor;
    // The saved equipment is read only when there is no kit. Of two kit items for one slot, the
    // later stays.
    for (int index = 0; kit.empty() && index < kSlots; ++index) SetItem(index, SavedItem(index));
    for (ItemEquipData* item : kit) SetItem(SlotOf(*item).value_or(-1), item);
}

void AvatarInventory::OnUpdate() {
    // Switched off before the work, so that a SetItem() made in the course of it can still ask for
    // another update.
    SetUpdating(false);
    for (int index = 0; index < kSlots; ++index) {
        Slot& slot = slots[static_cast<std::size_t>(index)];
        // Slots begin as not shown, empty ones too, which is how the first update puts the sidearm
        // into an empty first holster.
        if (std::exchange(slot.shown, true)) continue;
        if (index < Holster::kCount) {
            Arm(index);
        } else if (index == kHorseSlot) {
            Saddle(slot.item);
        } else {
            Wear(slot);
        }
    }
    CountBenefits();

    // He draws the first weapon of his own choosing, and only failing that the sidearm.
    WeaponManager& weapons = *creature->weapons;
    for (int index = 0; index < Holster::kCount && !weapons.Equipped(); ++index) {
        // Slot 0 is holster 1. With slot 0 empty and a sword in slot 1, he draws holster 2, though
        // the sidearm lies ready in the first.
        if (ItemAt(index)) weapons.Draw(index + 1);
    }
    if (!weapons.Equipped()) weapons.Draw(Holster::kShort);
}

void AvatarInventory::Arm(int index) {
    WeaponManager& weapons = *creature->weapons;
    // Put away first, whichever holster is changing, so that the weapon in his hand is not the one
    // taken out. OnUpdate() draws again afterwards.
    weapons.Sheathe();
    weapons.EmptyHolster(index + 1);
    if (const ItemEquipData* item = ItemAt(index)) {
        weapons.PutInHolster(WeaponOf(*item));
    } else if (index + 1 == Holster::kShort) {
        weapons.PutInHolster(sidearm);
    }
}

void AvatarInventory::Wear(Slot& slot) {
    for (SceneObject* piece : std::exchange(slot.pieces, {})) {
        if (piece) piece->Destroy();
    }
    if (!slot.item || !slot.item->equip_template) return;
    SceneObject& figure = creature->Figure();
    SceneObject& worn = Scene::Instantiate(*slot.item->equip_template, {.parent = &figure, .prepare = {}});
    slot.pieces.emplace_back(&worn);
    // Each half of a pair follows a bone of its own, which it can do only as a child of the figure.
    for (SceneObject* half : worn.Children()) {
        half->SetParentKeepingLocal(&figure);
        // No longer a child of `worn`, it would outlive it, so it needs its own entry for the next
        // Wear() to remove it.
        slot.pieces.emplace_back(half);
    }
}

void AvatarInventory::Saddle(const ItemEquipData* item) {
    if (mount) {
        // He gets off before the horse is destroyed under him.
        creature->rider->Dismount();
        std::exchange(mount, nullptr)->Object().Destroy();
    }
    Template* beast = item ? Template::Find("battle/mounts/" + item->id) : nullptr;
    if (!beast) return;
    // A sibling of the avatar rather than his child, so it does not move along with him.
    mount = Scene::Instantiate(*beast, {.parent = Object().Parent(), .prepare = {}}).GetComponent<Mount>();
    if (mount)
        mount->GetCreature().Teleport(Position() - Object().Right() * kHorseDistance, Object().Forward());
}

void AvatarInventory::CountBenefits() {
    // Starts again from the bare values, so that repeated counts do not pile up. Bare armour of 5
    // with pieces of 3 and 10 gives 18 each time; speed bonuses of 0.1 and 0.2 add up to 1.3. The
    // horse's slot is left out.
    creature->receiver->armor = bare_armor;
    creature->speed_factor = 1;
    for (int index = 0; index < kHorseSlot; ++index) {
        const ItemEquipData* item = ItemAt(index);
        if (!item) continue;
        creature->receiver->armor += static_cast<float>(item->armor);
        if (item->bonus == BonusType::MoveSpeed) creature->speed_factor += item->bonus_value;
    }
}

}  // namespace Marrowvale
