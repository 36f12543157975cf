#include "units/colonists/colonist.h"

#include "core/data/random_group.h"
#include "core/game/scene_nav.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "platform/base/log.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "units/actions/action_gather.h"
#include "units/actions/action_store.h"
#include "units/colonists/colonist_attribute.h"
#include "units/colonists/colonist_manager.h"
#include "units/colonists/saved_task.h"
#include "units/jobs/works.h"
#include "world/buildings/storage.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

namespace {

// The selected march in pairs.
constexpr float kFileOffset = 2;
constexpr float kRankGap = 4;

/// Without a `skin`, it keeps the one that its template names.
Colonist* Build(ColonistData& data, ColonistSkinData* skin, const std::string& uid, Vector3 pos,
                Quaternion rot) {
    Template* source = data.GetTemplate(skin);
    if (!source) return nullptr;
    const auto dress = [&](SceneObject& object) {
        auto* colonist = object.GetComponent<Colonist>();
        if (!colonist) return;
        colonist->data = &data;
        if (skin) colonist->skin = skin;
    };
    return InstantiateWithUID(*source, uid, pos, rot, dress).GetComponent<Colonist>();
}

}  // namespace

int Colonist::CountWorkingOn(const Interactable* target) {
    const ColonistManager* manager = ColonistManager::Get();
    return manager ? manager->CountWorkingOn(target) : 0;
}

void Colonist::CheerAll(float happiness) {
    for (const Colonist* colonist : GetAll()) {
        if (ColonistAttribute* needs = colonist->GetAttributes())
            needs->AddAttribute(AttributeType::Happiness, happiness);
    }
}

Colonist* Colonist::Create(ColonistData* data, Vector3 pos) {
    return Create(data, pos,
                  data && data->object_template ? data->object_template->Local().rotation : Quaternion{});
}

Colonist* Colonist::Create(ColonistData* data, Vector3 pos, Quaternion rot) {
    return data ? Create(data, data->GetRandomSkin(), pos, rot) : nullptr;
}

Colonist* Colonist::Create(CraftGroupData* group, Vector3 pos, Quaternion rot) {
    return group ? Create(dynamic_cast<ColonistData*>(group->GetRandomData()), pos, rot) : nullptr;
}

Colonist* Colonist::Create(ColonistData* data, ColonistSkinData* skin, Vector3 pos, Quaternion rot) {
    Colonist* colonist = data ? Build(*data, skin, UniqueID::GenerateUniqueID(), pos, rot) : nullptr;
    if (colonist) colonist->WriteFirstRecords(skin, data->GetRandomUniqueName(skin));
    return colonist;
}

Colonist* Colonist::Spawn(const std::string& uid, const SaveColonistData& record) {
    ColonistData* data = ColonistData::Get(record.id);
    if (!data || !IsCurrentScene(record.scene)) return nullptr;
    const SaveCharacterData& pose = SaveData::Get()->GetCharacter(uid);
    return Build(*data, ColonistSkinData::Get(record.skin), uid, pose.pos, pose.rot);
}

void Colonist::Describe(Fields& fields) {
    Worker::Describe(fields);
    fields("data", data);
    fields("skin", skin);
}

SaveColonistData& Colonist::SData() const {
    return SaveData::Get()->GetColonist(UID(), record_hint);
}

void Colonist::OnCreate() {
    Worker::OnCreate();
    attributes = GetComponent<ColonistAttribute>();
    character->onDeath.Connect(this, &Colonist::StopWork);
    if (ColonistManager* manager = ColonistManager::Get()) manager->RegisterColonist(this);
}

void Colonist::OnDestroy() {
    Worker::OnDestroy();
    if (forgotten) SaveData::Get()->RemoveColonist(UID());  // any look at the body has made a blank one
    if (ColonistManager* manager = ColonistManager::Get()) manager->UnregisterColonist(this);
}

void Colonist::Kill() {
    Worker::Kill();
    character->Kill();
    SaveData::Get()->RemoveColonist(UID());
    forgotten = true;
}

void Colonist::OnUpdate() {
    if (TheGame::Get()->IsPaused() || character->IsDead()) return;
    if (WorkBasic* work = GetWork()) work->UpdateWork(this);
    const bool is_child = data && skin && !data->grow_to.empty() && !skin->grow_to.empty();
    if (is_child && Grow()) GrowUp();
    KeepTaskSaved(GetWork() ? std::string_view(GetWork()->id) : "");
}

// The adult takes over the uid, and with it the name, the needs, the skills and the bag.
void Colonist::GrowUp() {
    ColonistData* adult = Random::Shared().Pick(data->grow_to);
    ColonistSkinData* look = Random::Shared().Pick(skin->grow_to);
    if (!Build(*adult, look, UID(), Position(), Object().Rotation())) return;
    RecordGrownUp(*adult, *look);
    StopWork();
    Object().Destroy();
}

Vector3 Colonist::GetFormationPos(Vector3 pos) const {
    const March march = MarchTo(pos);
    if (march.count < 2) return pos;
    const float side = march.index % 2 == 0 ? -kFileOffset : kFileOffset;
    const int rank = march.index / 2;
    return pos + Cross(march.direction, Vector3::Up()) * side -
           march.direction * (kRankGap * static_cast<float>(rank));
}

void Colonist::AfterNew() {
    SaveColonistData& record = SData();
    if (!record.name.empty()) return;
    record.skin = UnitData::GetSkinID(skin);
    if (skin) record.name = skin->GetRandomUniqueName();
    record.scene = SceneNav::GetCurrentScene();
    record.tpos = Position();
}

void Colonist::AfterLoad() {
    ResumeActions(*SaveData::Get());
}

void Colonist::ResumeActions(SaveData& save) {
    if (!save.HasColonist(UID()) || Object().IsBeingDestroyed()) return;
    const SaveColonistData& record = save.GetColonist(UID());
    if (!IsCurrentScene(record.scene)) return;
    if (record.work.empty()) {
        ResumeTask(*character, record);
    } else {
        ResumeWork(WorkBasic::Get(record.work));
    }
}

void Colonist::ResumeWork(WorkBasic* work) {
    Log::Message("work" + GetName());
    if (!work) return;
    StartWork(work, work->FindBestTarget(Position()));
    if (work == WorkBasic::Get<WorkHarvest>()) RepairBag();
}

// The queue is not saved, so a harvester on the way to a storage would keep its full bag for good.
void Colonist::RepairBag() {
    Log::Message("fix" + GetName());
    const auto* gather = ActionBasic::Get<ActionGather>();
    Storage* storage = gather ? Storage::GetNearestActive(Position(), gather->storage_dist) : nullptr;
    if (storage && GetInventory()->CountItems() >= GetInventory()->cargo_max) {
        character->Order(ActionBasic::Get<ActionStore>(), storage->GetInteractable(), false);
    } else {
        character->Stop();
    }
}

}  // namespace Marrowvale
