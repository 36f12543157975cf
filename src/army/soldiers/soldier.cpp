/*
 * Makes soldiers, brings them back from the save and takes them out again. The Create overloads
 * narrow down to one that builds the object and writes its first records, while Spawn builds from
 * records that exist; both then enter him in the manager's count by type. There are two ways out.
 * Marching out sets his health to 0 and can be recalled within the frame, whereas Dismiss
 * unregisters him at once and has his records wiped when the object is destroyed.
 */
#include "army/soldiers/soldier.h"

#include <cmath>

#include "army/soldiers/barrack_inventory.h"
#include "army/soldiers/soldier_attribute.h"
#include "army/soldiers/soldier_manager.h"
#include "core/data/data_tool.h"
#include "core/data/random_group.h"
#include "core/game/scene_nav.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "platform/base/log.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "units/character/character.h"

namespace Marrowvale {

namespace {

constexpr float kSpacing = 4;  // between the ranks, and the files, of the selected

// The count goes by unit item, which is looked up from `data`, so this has to come after Build has
// set it. Null passes through, which lets callers wrap a failed build.
Soldier* Counted(Soldier* soldier) {
    if (SoldierManager* manager = SoldierManager::Get(); manager && soldier)
        manager->AddDifferentSoldierNum(soldier);
    return soldier;
}

// A record without a health entry is not spent: that soldier has yet to be given his first.
bool IsSpent(const SaveSoldierData& record) {
    return record.HasAttribute(AttributeType::Health) && record.GetAttributeValue(AttributeType::Health) <= 0;
}

}  // namespace

Soldier* Soldier::Build(SoldierData& data, SoldierSkinData* skin, const std::string& uid, Vector3 pos,
                        Quaternion rot) {
    SceneObject* object = data.InstantiateSoldier(skin, pos, rot);
    if (!object) return nullptr;
    auto* soldier = object->GetComponent<Soldier>();
    auto* id = object->GetComponent<UniqueID>();
    if (!soldier || !id) {
        // A template that lacks either part is discarded whole, so no object without an identity
        // is left in the scene.
        object->Destroy();
        return nullptr;
    }
    soldier->data = &data;
    soldier->skin = skin;
    id->uid = uid;
    // Comes last, so that whatever begins with activation finds the definition, look and id in
    // place.
    object->SetActive(true);
    return soldier;
}

int Soldier::CountWorkingOn(const Interactable* target) {
    const SoldierManager* manager = SoldierManager::Get();
    return manager ? manager->CountWorkingOn(target) : 0;
}

Soldier* Soldier::Create(SoldierData* data, Vector3 pos) {
    if (!data || !data->object_template) return nullptr;
    Soldier* soldier = Create(data, pos, data->object_template->Local().rotation);
    if (BarrackInventory* roster = BarrackInventory::GetGlobal(); roster && soldier)
        roster->AddItem(soldier->GetUnitItem(), 1);
    return soldier;
}

Soldier* Soldier::Create(SoldierData* data, Vector3 pos, Quaternion rot) {
    return data ? Create(data, data->GetRandomSkin(), pos, rot) : nullptr;
}

Soldier* Soldier::Create(ItemData* item, Vector3 pos, Quaternion rot) {
    return item ? Create(DataTool::ItemDataReflectSoldierDataById(*item, SoldierData::GetAll()), pos, rot)
                : nullptr;
}

Soldier* Soldier::Create(CraftGroupData* group, Vector3 pos, Quaternion rot) {
    // The group may draw something other than a soldier. The cast then gives null, which the next
    // overload passes on as null.
    return group ? Create(dynamic_cast<SoldierData*>(group->GetRandomData()), pos, rot) : nullptr;
}

Soldier* Soldier::Create(SoldierData* data, SoldierSkinData* skin, Vector3 pos, Quaternion rot) {
    Soldier* soldier = data ? Build(*data, skin, UniqueID::GenerateUniqueID(), pos, rot) : nullptr;
    if (soldier) soldier->WriteFirstRecords(skin, data->GetRandomUniqueName(skin));
    return Counted(soldier);
}

Soldier* Soldier::Spawn(const std::string& uid, const SaveSoldierData& record) {
    SoldierData* data = SoldierData::Get(record.id);
    // Leaves before the clean-up below, so the records of a soldier who belongs to another scene
    // stay untouched.
    if (!data || !IsCurrentScene(record.scene)) return nullptr;
    SaveData& save = *SaveData::Get();
    if (IsSpent(record) || save.IsObjectRemoved(uid)) {
        save.RemoveAll(uid);
        save.RemoveSoldier(uid);
        return nullptr;
    }
    const SaveCharacterData& pose = save.GetCharacter(uid);
    return Counted(Build(*data, SoldierSkinData::Get(record.skin), uid, pose.pos, pose.rot));
}

void Soldier::Describe(Fields& fields) {
    Worker::Describe(fields);
    fields("data", data);
    fields("skin", skin);
}

ItemData* Soldier::GetUnitItem() const {
    return data ? DataTool::SoldierDataReflectItemDataById(*data, ItemData::GetAll()) : nullptr;
}

SaveSoldierData& Soldier::SData() const {
    return SaveData::Get()->GetSoldier(UID(), record_hint);
}

void Soldier::OnCreate() {
    Worker::OnCreate();
    attributes = GetComponent<SoldierAttribute>();
    SoldierManager* manager = SoldierManager::Get();
    if (!manager) return;
    manager->RegisterSoldier(this);
    // Also serves one who marches out, as his leaving is played as a death. UnregisterSoldier
    // tells the two apart by HasMarchedOut.
    character->onDeath.Connect(manager, [manager, this] { manager->UnregisterSoldier(this); });
}

void Soldier::RemoveRecord() const {
    SaveData::Get()->RemoveSoldier(UID());
}

void Soldier::DestroySodlier() {
    Log::Message("DestroySoldier");
    SaveSoldierData& record = SData();
    // Only the first call stores the value. A second would read the 0 written below, and Recall
    // would have nothing to give back.
    if (!health_at_muster) health_at_muster = record.GetAttributeValue(AttributeType::Health);
    record.SetAttributeValue(AttributeType::Health, 0);
}

void Soldier::Recall() {
    if (!health_at_muster) return;
    // None at all means that he has yet to be given his first.
    if (*health_at_muster > 0) {
        SData().SetAttributeValue(AttributeType::Health, *health_at_muster);
    } else {
        // Writing 0 instead would make IsSpent take him for fallen at the next load, and his
        // records would go.
        SData().attributes.Remove(AttributeType::Health);
    }
    health_at_muster.reset();
}

void Soldier::Dismiss() {
    if (dismissed || Object().IsBeingDestroyed() || IsDead()) return;
    dismissed = true;
    StopWork();
    // Done now rather than on destruction, so that counts and roster are right for the rest of the
    // frame, while the object still stands.
    if (SoldierManager* manager = SoldierManager::Get()) manager->UnregisterSoldier(this);
    Object().Destroy();
}

// Not before: whatever looks at him on his way out would write his records anew.
void Soldier::OnDestroy() {
    Worker::OnDestroy();
    // Other ends, such as the scene closing, must not wipe the records here, or he could not be
    // spawned from them later.
    if (!dismissed) return;
    SaveData::Get()->RemoveAll(UID());
    RemoveRecord();
}

// With a middle file, it is filled first, then the left wing, then the right.
float Soldier::GetColumnOffset(int column, int columns) {
    // Four columns stand at -6, -2, 2 and 6, with no middle file. Five stand at 0, -4, -8, 4 and 8
    // in order of column.
    const int half = columns / 2;
    if (columns % 2 == 0) return kSpacing * (static_cast<float>(column - half) + 0.5f);
    return kSpacing * static_cast<float>(column > half ? column - half : -column);
}

Vector3 Soldier::GetFormationPos(Vector3 pos) const {
    const March march = MarchTo(pos);
    // One who marches alone, or has no place in the march, goes to the very point that was
    // ordered.
    if (march.count < 2 || march.index < 0) return pos;
    // Keeps the block roughly square. Seven soldiers give round(2.65) = 3 columns, so index 4 is
    // column 1 of rank 1: offset -4 to the side and 4 behind the point.
    const int columns = RoundToInt(std::sqrt(static_cast<float>(march.count)));
    const int rank = march.index / columns;
    return pos + Cross(march.direction, Vector3::Up()) * GetColumnOffset(march.index % columns, columns) -
           march.direction * (kSpacing * static_cast<float>(rank));
}

void Soldier::AfterLoad() {
    Resume(SaveData::Get()->soldiers.Find(UID()));
}

}  // namespace Marrowvale
