/*
 * Keeps the hit points of whatever can be attacked and carries out its death. The overloads of
 * `TakeDamage` hand on from a character to its selectable to the plain one, which alone subtracts,
 * saves and calls `Kill` when nothing is left. Hit points go through `GetHP` and `SetHP`, so a
 * derived class can keep them elsewhere; `SetHP` here also wakes `OnUpdate`, which shows the bar
 * and regenerates. `Kill` runs once: it clears the save entries, tells the listeners, drops the
 * loot and then removes the object.
 */
#include "units/combat/destructible.h"

#include "core/data/item_data.h"
#include "core/data/spawn_data.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "core/services/effects/float_number_fx.h"
#include "core/services/the_audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/collider.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/scene.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "units/colonists/colonist_attribute.h"
#include "world/construction/construction.h"
#include "world/economy/inventory.h"
#include "world/objects/interactable.h"
#include "world/objects/item.h"
#include "world/objects/random_place.h"
#include "world/objects/selectable.h"
#include "world/objects/spawnable.h"

namespace Marrowvale {

namespace {

constexpr float kWatchRange = 20;  // from the camera's focus; further off there are no effects
constexpr float kSlowestRegen = 0.01f;
constexpr float kNearestDrop = 0.5f;
constexpr float kFurthestDrop = 1;
constexpr Color kDamageColor{1, 0, 0, 1};

}  // namespace

Destructible* Destructible::GetNearest(Vector3 pos, float range) {
    return FindNearest(GetAll(), pos, range, [](const Destructible& object) { return object.IsPresent(); });
}

Destructible* Destructible::GetNearest(AttackTeam team, const Destructible* skip, Vector3 pos, float range) {
    // The team is asked first: it rules out nearly all, without a look at where they stand.
    Destructible* nearest = nullptr;
    // Distances are compared squared: a range of 3 gives 9, and an object exactly 3 away fails 9 <
    // 9. A range of 0 or less finds nothing, where a bare square would turn -3 into 9.
    float best = range > 0 ? range * range : 0;
    for (Destructible* object : GetAll()) {
        if (object->target_team != team || object == skip || !object->IsPresent()) continue;
        const float distance = DistanceSquared(object->Position(), pos);
        if (distance < best) {
            best = distance;
            nearest = object;
        }
    }
    return nearest;
}

void Destructible::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("hp", hp);
    fields.Check(hp >= 0, "hp", "a health of 0 or more");
    fields("armor", armor);
    fields.Check(armor >= 0, "armor", "an armour of 0 or more");
    fields("hp_regen", hp_regen);
    fields("target_team", target_team);
    fields("target_group", target_group);
    fields("loots", loots);
    fields("destroy_delay", destroy_delay);
    fields.Check(destroy_delay >= 0, "destroy_delay", "a time of 0 or more");
    fields("hp_bar", hp_bar);
    fields("hit_fx", hit_fx);
    fields("death_fx", death_fx);
    fields("hit_sound", hit_sound);
    fields("death_sound", death_sound);
    fields("onDamaged", onDamaged);
    fields("onDeath", onDeath);
}

void Destructible::OnCreate() {
    uid = GetComponent<UniqueID>();
    select = GetComponent<Selectable>();
    interact = GetComponent<Interactable>();
    for (auto* collider : Object().GetComponentsInChildren<Collider>()) colliders.emplace_back(collider);
    // Taken before `OnStart` puts the saved hit points into `hp`; any later, a wounded object
    // would load with its wound as the maximum.
    max_hp = hp;
}

void Destructible::OnStart() {
    if (!HasUID()) return;
    const SaveData& save = *SaveData::Get();
    if (save.IsObjectRemoved(UID())) {
        // One that died just now still has its time to fall.
        if (!dead) Object().Destroy();
    } else if (const int* saved = save.unique_ints.Find(HPUID())) {
        hp = *saved;
    }
}

void Destructible::OnUpdate() {
    const int current = GetHP();
    const bool wounded = !dead && current < GetMaxHP();
    if (wounded && current >= 1 && hp_bar && !hbar) hbar = &Scene::Instantiate(*hp_bar, {&Object()});

    const bool regenerates = hp_regen > kSlowestRegen;
    if (wounded && regenerates && !TheGame::Get()->IsPaused()) Regenerate();

    // Most objects are never hurt. They sleep until a setter wakes them.
    const bool may_be_wounded = wounded || (!dead && IsHPKeptElsewhere());
    // Without regeneration a wounded object sleeps again as soon as its bar exists, since nothing
    // is left to do for it.
    SetUpdating(may_be_wounded && (regenerates || (hp_bar && !hbar)));
}

void Destructible::Regenerate() {
    // At 2 points an hour, half an hour of game time regains one. At most one point is given a
    // frame, and the remainder is carried over.
    hp_regen_val += TheGame::Get()->GetFrameHours() * hp_regen;
    if (hp_regen_val < 1) return;
    hp_regen_val -= 1;
    Heal(1);
}

void Destructible::SetHP(int value) {
    // The value is neither limited nor saved here; `TakeDamage` and `Heal` follow up with
    // `StoreHP`.
    hp = value;
    SetUpdating(true);
}

void Destructible::SetMaxHP(int value) {
    max_hp = value;
    SetUpdating(true);
}

void Destructible::SetHPRegen(float value) {
    hp_regen = value;
    SetUpdating(true);
}

void Destructible::TakeDamage(int damage) {
    if (!IsPresent()) return;
    // Armour 5 turns a damage of 12 into 7. Armour 20 would turn it into -8, so 1 is taken
    // instead.
    const int taken = std::max(SaturatingSubtract(damage, GetArmor()), 1);
    SetHP(GetHP() - taken);
    StoreHP();
    onDamaged.Emit();

    if (IsWatched()) {
        PlayEffect(hit_fx, hit_sound);
        FloatNumberFX::Create(taken, Position(), kDamageColor);
    }
    // Asked anew, since a listener of `onDamaged` may have changed the hit points. If one has
    // already killed it, a second `Kill` does nothing.
    if (GetHP() <= 0) Kill();
}

void Destructible::TakeDamage(Selectable* attacker, int damage) {
    TakeDamage(damage);
    if (attacker && IsPresent()) onDamagedBy.Emit(attacker);
}

void Destructible::TakeDamage(Character* attacker, int damage) {
    const Colonist* colonist = attacker ? attacker->GetColonist() : nullptr;
    // A colonist learns by the full damage, before armour: 12 against an armour of 10 teaches 12
    // and takes 2.
    if (ColonistAttribute* skills = colonist ? colonist->GetAttributes() : nullptr) {
        for (const BonusType type : {BonusType::AttackValue, BonusType::AttackPercent}) {
            skills->AddXP(type, static_cast<float>(damage), interact);
        }
    }
    TakeDamage(attacker ? attacker->GetSelectable() : nullptr, damage);
}

void Destructible::Heal(int value) {
    if (dead) return;
    SetHP(std::min(SaturatingAdd(GetHP(), value), GetMaxHP()));
    StoreHP();
}

void Destructible::StoreHP() const {
    SaveData::Get()->SetCustomInt(HPUID(), GetHP());
}

void Destructible::Kill(bool construct) {
    // Set before anything else, so a listener that calls `Kill` again, or a late `KillIn`, returns
    // here and no loot falls twice.
    if (std::exchange(dead, true)) return;
    SetHP(0);
    for (Collider* collider : colliders) {
        if (collider) collider->SetEnabled(false);
    }

    SaveData& save = *SaveData::Get();
    save.RemoveSpawnedObject(UID());
    save.RemoveObject(UID());
    // The last blow has just stored these hit points, so they are cleared along with the object's
    // other entries.
    save.RemoveCustomInt(HPUID());
    // Listeners run while the object and its bag still stand, ahead of loot and removal.
    onDeath.Emit();

    for (MVData* loot : loots) SpawnLoot(loot, 1);
    if (construct) RefundHalfOfCost();
    if (IsWatched()) PlayEffect(death_fx, death_sound);
    if (select) {
        select->Remove(destroy_delay);
    } else {
        Object().Destroy(destroy_delay);
    }
}

void Destructible::KillIn(float delay) {
    StartRoutine(KillAfter(delay));
}

Routine Destructible::KillAfter(float delay) {
    co_await Wait::Seconds(delay);
    Kill();
}

void Destructible::SpawnLoot(MVData* definition, int quantity) {
    // Also ends the recursion below when a loot table picks nothing. The quantity matters to items
    // alone; a spawn definition makes a single object.
    if (!definition || quantity < 1) return;
    const Vector3 pos = Position() + RandomOffset(kNearestDrop, kFurthestDrop);

    if (auto* item = dynamic_cast<ItemData*>(definition)) {
        Item::Create(item, pos, quantity);
    } else if (auto* spawn = dynamic_cast<SpawnData*>(definition)) {
        if (spawn->is_colonist_loot) {
            ShareOutBag();
        } else {
            Spawnable::Create(spawn, pos, Quaternion{});
        }
    } else if (const auto* table = dynamic_cast<LootData*>(definition)) {
        SpawnLoot(table->GetRandomItem(), quantity);
    }
}

void Destructible::ShareOutBag() const {
    const auto* bag = GetComponent<Inventory>();
    if (!bag) return;
    for (const ItemSet& stack : bag->GetItems()) {
        // Half of each stack, rounded down, goes to the global inventory: 5 gives 2, a single item
        // nothing. The bag itself is not reduced.
        if (stack.quantity >= 2) Inventory::GetGlobalData().AddItem(stack.item->id, stack.quantity / 2);
    }
}

void Destructible::RefundHalfOfCost() const {
    const auto* building = GetComponent<Construction>();
    if (!building || !building->data) return;
    for (const ItemSet& cost : building->data->craft_items) {
        // Each material is halved by itself, so costs of 7 and 1 give back 3 and nothing.
        if (cost.quantity >= 2) Inventory::GetGlobalData().AddItem(cost.item->id, cost.quantity / 2);
    }
}

bool Destructible::IsWatched() const {
    // An object without a `Selectable` counts as unwatched and so shows no effects or damage
    // numbers.
    return select && select->IsNearCamera(kWatchRange);
}

void Destructible::PlayEffect(Template* effect, AudioClip* sound) const {
    if (effect) Scene::Instantiate(*effect, Position());
    TheAudio::SFX3D("destruct", sound, Position());
}

const std::string& Destructible::UID() const {
    return UniqueID::Of(uid);
}

}  // namespace Marrowvale
