/*
 * Brings colonists into the world and ties each one to its records, its job and the colony's
 * manager. The shorter Create overloads fill in a rotation, a skin or a definition and end in the
 * one that takes a skin as well, which builds under a fresh id and then writes the first records.
 * Spawn builds from a saved record under the id it already has. Both go through Build, and a null
 * at one step comes out as a null result. After a load, the saved job or action is taken up again,
 * with a correction for harvesters.
 */
#include "units/colonists/colonist.h"

#include "core/data/random_group.h"
#include "core/game/scene_nav.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "platform/base/log.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "units/actions/action_gather.h"
#include "units/actions/action_store.h"
#include "units/character/character.h"
#include "units/colonists/colonist_attribute.h"
#include "units/colonists/colonist_manager.h"
#include "units/jobs/works.h"
#include "world/buildings/storage.h"
#include "world/economy/inventory.h"

namespace Marrowvale {

namespace {

// The selected march in pairs.
constexpr float kFileOffset = 2;
constexpr float kRankGap = 4;

}  // namespace

// Writes no records: Create adds them afterwards, and Spawn relies on those already saved. Gives
// null when the definition has no template for the skin, and also when the built object carries no
// Colonist.
Colonist* Colonist::Build(ColonistData& data, ColonistSkinData* skin, const std::string& uid, Vector3 pos,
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
    // Only supplies a rotation. A null definition is passed on, and the next overload answers it
    // with null.
    return Create(data, pos,
                  data && data->object_template ? data->object_template->Local().rotation : Quaternion{});
}

Colonist* Colonist::Create(ColonistData* data, Vector3 pos, Quaternion rot) {
    return data ? Create(data, data->GetRandomSkin(), pos, rot) : nullptr;
}

Colonist* Colonist::Create(CraftGroupData* group, Vector3 pos, Quaternion rot) {
    // The cast gives null when the drawn entry is not a colonist, and the overload called here
    // turns that into a null result.
    return group ? Create(dynamic_cast<ColonistData*>(group->GetRandomData()), pos, rot) : nullptr;
}

Colonist* Colonist::Create(ColonistData* data, ColonistSkinData* skin, Vector3 pos, Quaternion rot) {
    Colonist* colonist = data ? Build(*data, skin, UniqueID::GenerateUniqueID(), pos, rot) : nullptr;
    // Spawn leaves this step out, as its records exist already.
    if (colonist) colonist->WriteFirstRecords(skin, data->GetRandomUniqueName(skin));
    return colonist;
}

Colonist* Colonist::Spawn(const std::string& uid, const SaveColonistData& record) {
    ColonistData* data = ColonistData::Get(record.id);
    if (!data || !IsCurrentScene(record.scene)) return nullptr;
    // The pose is kept in the character record under the same id, not in the colonist record that
    // was passed in.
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
    // Registering connects the book to the start and stop signals, so a job started before this
    // line would not be entered.
    if (ColonistManager* manager = ColonistManager::Get()) manager->RegisterColonist(this);
}

void Colonist::OnDestroy() {
    Worker::OnDestroy();
    if (ColonistManager* manager = ColonistManager::Get()) manager->UnregisterColonist(this);
}

void Colonist::RemoveRecord() const {
    SaveData::Get()->RemoveColonist(UID());
}

// Even indices take one file and odd ones the other, and each pair stands one rank behind the
// last. Index 3 gives a side of 2 and rank 3 / 2 = 1, so it stands 2 to the side and 4 back from
// the point. A colonist who marches alone goes to the point itself.
Vector3 Colonist::GetFormationPos(Vector3 pos) const {
    const March march = MarchTo(pos);
    if (march.count < 2) return pos;
    const float side = march.index % 2 == 0 ? -kFileOffset : kFileOffset;
    const int rank = march.index / 2;
    return pos + Cross(march.direction, Vector3::Up()) * side -
           march.direction * (kRankGap * static_cast<float>(rank));
}

void Colonist::AfterLoad() {
    ResumeActions(*SaveData::Get());
}

void Colonist::ResumeActions(SaveData& save) {
    Resume(save.colonists.Find(UID()));
}

void Colonist::ResumeWork(const std::string& work_id) {
    Log::Message("work" + GetName());
    // The base class goes first, so that the order or the stop given by RepairBag comes last.
    Worker::ResumeWork(work_id);
    const WorkBasic* harvest = WorkBasic::Get<WorkHarvest>();
    if (harvest && harvest->id == work_id) RepairBag();
}

// The queue is not saved, so a harvester on the way to a storage would keep its full bag for good.
void Colonist::RepairBag() {
    Log::Message("fix" + GetName());
    const auto* gather = ActionBasic::Get<ActionGather>();
    // The reach comes from the gather action, so without that action no storage is sought and the
    // colonist is stopped.
    Storage* storage = gather ? Storage::GetNearestActive(Position(), gather->storage_dist) : nullptr;
    // A bag counts as full from cargo_max upward: with a limit of 10, 10 items are taken to the
    // storage and 9 are not.
    if (storage && GetInventory()->CountItems() >= GetInventory()->cargo_max) {
        character->Order(ActionBasic::Get<ActionStore>(), storage->GetInteractable(), false);
    } else {
        // Also reached with a full bag when no active storage lies within reach.
        character->Stop();
    }
}

}  // namespace Marrowvale
