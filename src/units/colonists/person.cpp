/*
 * Turns the player's clicks and a job's wishes into orders for the person's character, and keeps
 * the record that outlives the object. A player's order first ends the job through `StopWork`,
 * while a job's own orders pass straight on, marked as automatic. While the game runs, each frame
 * works the job, ages the young and now and then copies the current task into the record, from
 * which `Resume` takes it up again. The record is reached through `SData`, which creates a missing
 * one, so removal and replacement must mind their order.
 */
#include "units/colonists/person.h"

#include "core/data/item_data.h"
#include "core/data/unit_data.h"
#include "core/game/scene_nav.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "core/services/the_audio.h"
#include "core/services/the_controls.h"
#include "platform/audio/audio_clip.h"
#include "platform/resource/fields.h"
#include "platform/scene/time.h"
#include "units/colonists/needs.h"
#include "units/colonists/saved_task.h"
#include "units/jobs/work_basic.h"
#include "world/economy/inventory.h"
#include "world/objects/selectable.h"
#include "world/research/tech_manager.h"

namespace Marrowvale {

namespace {

constexpr float kVoiceVolume = 0.4f;

bool IsShiftHeld() {
    return TheControls::Get() && TheControls::Get()->IsHoldShift();
}

}  // namespace

bool BonusCounts(const BonusSource& source, BonusType type, const Interactable* target,
                 const CraftData* itarget) {
    // With neither a target nor an item, the type alone decides. Otherwise one match with the
    // source's group is enough: a target outside it still counts if the item is in it.
    if (source.bonus != type) return false;
    const Selectable* object = target ? target->GetSelectable() : nullptr;
    return (!target && !itarget) || (object && object->HasGroup(source.bonus_target)) ||
           (itarget && itarget->HasGroup(source.bonus_target));
}

void Person::Describe(Fields& fields) {
    MVObject::Describe(fields);
    fields("select_audio", select_audio);
    fields("order_move_audio", order_move_audio);
    fields("order_target_audio", order_target_audio);
}

void Person::OnCreate() {
    MVObject::OnCreate();
    character = GetComponent<Character>();
    inventory = GetComponent<Inventory>();
    needs = GetComponent<Needs>();
    uid = GetComponent<UniqueID>();
}

void Person::OnStart() {
    cselect->onSelect.Connect(this, [this] { TheAudio::SFX("select", select_audio, kVoiceVolume); });
    // Each person hears every click, so the handlers themselves check the selection.
    if (TheControls* controls = TheControls::Get()) {
        controls->onRClickFloor.Connect(this, &Person::OnRClickFloor);
        controls->onRClickSelect.Connect(this, &Person::OnRClickSelect);
    }
}

void Person::OnUpdate() {
    if (TheGame::Get()->IsPaused() || character->IsDead()) return;
    if (current_work) current_work->UpdateWork(this);
    if (IsYoung()) Grow();
    KeepTaskSaved();
}

void Person::Kill() {
    MVObject::Kill();
    character->Kill();
    // Comes after both kills, since anything they run that reads the record would make it anew.
    // The flag then has `OnDestroy` clear away a blank one made later.
    RemoveRecord();
    forgotten = true;
}

// Any look at the body makes a blank record. One with a name belongs to a game that has been loaded since.
void Person::OnDestroy() {
    // The name is read through `SData`, so this very question may create the blank record that is
    // then removed. Without the flag, as when only the scene is left, the record stays.
    if (forgotten && GetName().empty()) RemoveRecord();
}

void Person::OnRClickFloor(Vector3 pos) {
    if (cselect->IsSelected()) MoveTo(pos);
}

void Person::OnRClickSelect(Selectable* clicked, Vector3 pos) {
    if (!cselect->IsSelected()) return;
    if (clicked != cselect && clicked->GetInteractable()) {
        Interact(clicked->GetInteractable());
    } else {
        MoveTo(pos);
    }
}

void Person::Order(ActionBasic* action, Interactable* target) {
    // Stopping the job also cancels its automatic orders, so it comes before the new order. The
    // `false` below marks that order as the player's.
    StopWork();
    character->Order(action, target, false);
}

void Person::OrderInterupt(ActionBasic* action, Interactable* target) {
    StopWork();
    character->OrderInterupt(action, target, false);
}

void Person::OrderNext(ActionBasic* action, Interactable* target) {
    StopWork();
    character->OrderNext(action, target, false);
}

void Person::Interact(Interactable* target) {
    if (!target) return;
    StopWork();
    ActionBasic* action = character->GetPriorityAction(target);
    if (IsShiftHeld()) {
        OrderNext(action, target);
    } else {
        Order(action, target);
    }
    target->Target(character);
    TheAudio::SFX("order", order_target_audio, kVoiceVolume);
}

void Person::MoveTo(Vector3 pos) {
    // Even a walk that Shift only queues ends the job at once.
    StopWork();
    const Vector3 place = GetFormationPos(pos);
    if (IsShiftHeld()) {
        character->OrderMoveToNext(place);
    } else {
        character->OrderMoveTo(place);
    }
    TheAudio::SFX("order", order_move_audio, kVoiceVolume);
}

void Person::AutoOrder(ActionBasic* action, Interactable* target) {
    // No `StopWork` here or in the two below: the job gives these orders itself and would end with
    // its first one.
    character->Order(action, target, true);
}

void Person::AutoOrderInterupt(ActionBasic* action, Interactable* target) {
    character->OrderInterupt(action, target, true);
}

void Person::AutoOrderNext(ActionBasic* action, Interactable* target) {
    character->OrderNext(action, target, true);
}

void Person::StopAutoAction() {
    character->CancelAutoOrders();
}

ActionBasic* Person::GetAction() const {
    return character->GetAction();
}

Interactable* Person::GetActionTarget() const {
    return character->GetActionTarget();
}

ActionBasic* Person::GetCurrentAction() const {
    return character->GetCurrentAction();
}

Interactable* Person::GetCurrentActionTarget() const {
    return character->GetCurrentActionTarget();
}

bool Person::IsIdle() const {
    return character->IsIdle();
}

bool Person::IsAuto() const {
    return character->IsAutoAction();
}

bool Person::IsActive() const {
    return character->IsActive();
}

bool Person::IsDead() const {
    return character->IsDead();
}

const std::string& Person::GetName() const {
    return SData().name;
}

void Person::Rename(std::string new_name) {
    SData().name = std::move(new_name);
}

const std::string& Person::UID() const {
    return UniqueID::Of(uid);
}

void Person::UseItem(Inventory* from, ItemData* item, bool auto_eat) {
    if (!from || !item || item->Type() != ItemType::Consumable || !from->HasItem(item)) return;
    // The item is spent even if the person has no needs to feed.
    from->AddItem(item, -1);
    if (!needs) return;
    const auto& use = static_cast<const ItemUseData&>(*item);
    // Hunger may stand here twice, and both shares are added. An item with health 10 and hunger 30
    // adds 10 and then 30 to hunger as an automatic meal; otherwise the 10 goes to health.
    const std::pair<AttributeType, int> effects[] = {
        {auto_eat ? AttributeType::Hunger : AttributeType::Health, use.health},
        {AttributeType::Energy, use.energy},
        {AttributeType::Hunger, use.hunger},
        {AttributeType::Thirst, use.thirst},
        {AttributeType::Happiness, use.happiness},
    };
    for (const auto& [type, value] : effects) needs->AddAttribute(type, static_cast<float>(value));
}

void Person::UseItem(Inventory* from, const GroupData* group) {
    if (!from) return;
    if (const auto held = from->GetItem(ItemType::Consumable, group)) UseItem(from, held->item);
}

void Person::UseItem(Inventory* from, const GroupData* group, AttributeType attribute, bool auto_eat) {
    if (!from) return;
    if (const auto held = from->GetItem(ItemType::Consumable, group, attribute))
        UseItem(from, held->item, auto_eat);
}

float Person::GetTechBonus(BonusType type, const Interactable* target, const CraftData* itarget) const {
    const TechManager* research = TechManager::Get();
    return research ? research->GetTechBonus(type, cselect, target, itarget) : 0;
}

float Person::GetClassBonus(BonusType type, const Interactable* target, const CraftData* itarget) const {
    const UnitData* kind = GetUnitData();
    return kind && BonusCounts(*kind, type, target, itarget) ? kind->bonus_value : 0;
}

float Person::GetLevelBonus(BonusType type, const Interactable* target, const CraftData* itarget) const {
    return needs ? needs->GetLevelBonus(type, target, itarget) : 0;
}

void Person::WriteFirstRecords(const SkinData* look, std::string first_name) {
    // Must come first: the pose below takes its scene from the record that this fills.
    WriteFoundersRecord(look, std::move(first_name));
    SavePersonData& record = SData();
    record.id = GetUnitData()->id;
    record.spawned = true;
    SaveCharacterData& pose = SaveData::Get()->GetCharacter(UID());
    pose.scene = record.scene;
    pose.pos = Position();
}

void Person::WriteFoundersRecord(const SkinData* look, std::string first_name) {
    SavePersonData& record = SData();
    record.scene = SceneNav::GetCurrentScene();
    record.skin = UnitData::GetSkinID(look);
    record.name = std::move(first_name);
    record.tpos = Position();  // or a game saved at once would send it to the origin
}

void Person::Grow() {
    // A reference into the record, so the hours survive a save. With a `grow_time` of 48, exactly
    // 48 hours are not yet enough. If no adult can be built, growth stays above the limit and the
    // next frame tries again.
    float& growth = SData().growth;
    growth += TheGame::Get()->GetFrameHours();
    if (growth > GetUnitData()->grow_time) GrowUp();
}

void Person::GiveWayTo(const UnitData& adult, const SkinData& look) {
    // The adult already stands in the world under this uid, so the shared record is rewritten, not
    // removed. Growth returns to 0 for an adult who may grow again.
    SavePersonData& record = SData();
    record.growth = 0;
    record.id = adult.id;
    record.skin = look.id;
    record.spawned = true;
    StopWork();
    // Not `Kill`, which would remove the record that now belongs to the adult.
    Object().Destroy();
}

void Person::Resume(const SavePersonData* record) {
    if (!record || !IsCurrentScene(record->scene) || Object().IsBeingDestroyed()) return;
    // A job outranks a saved action: it is started afresh, and the action, target and walk in the
    // record are left unread.
    if (record->work.empty()) {
        ResumeTask(*character, *record);
    } else {
        ResumeWork(record->work);
    }
}

void Person::KeepTaskSaved() {
    update_timer += Time::Delta();
    // The timer restarts from 0, so with frames of 0.2 seconds every third one saves. An empty
    // `work` later sends `Resume` to the saved action or walk.
    if (update_timer <= kTaskSaveInterval) return;
    update_timer = 0;
    SavePersonData& record = SData();
    record.work = current_work ? std::string_view(current_work->id) : "";
    SaveTask(*character, record);
}

}  // namespace Marrowvale
