/*
 * Creates visitors, restores them from the save and keeps their current task on record. Create
 * writes new records under a fresh id and Spawn reads existing ones; both then build the object
 * through the same helper. While the visitor lives, OnUpdate stores its task at intervals, and
 * AfterLoad takes the task up again.
 */
#include "units/creatures/npc.h"

#include "core/data/random_group.h"
#include "core/game/scene_nav.h"
#include "core/game/the_game.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"
#include "platform/scene/time.h"
#include "units/colonists/saved_task.h"
#include "world/objects/selectable.h"

namespace Marrowvale {

namespace {

NPC* Build(NPCData& data, const std::string& uid, Vector3 pos, Quaternion rot) {
    // Gives the new object its definition through a callback, since the template itself need not
    // name one.
    const auto define = [&data](SceneObject& object) {
        if (auto* npc = object.GetComponent<NPC>()) npc->data = &data;
    };
    return InstantiateWithUID(*data.object_template, uid, pos, rot, define).GetComponent<NPC>();
}

}  // namespace

NPC* NPC::Create(NPCData* data, Vector3 pos) {
    return data && data->object_template ? Create(data, pos, data->object_template->Local().rotation)
                                         : nullptr;
}

NPC* NPC::Create(NPCData* data, Vector3 pos, Quaternion rot) {
    if (!data || !data->object_template) return nullptr;
    const std::string uid = UniqueID::GenerateUniqueID();
    // The records are written before the object is built and under the same uid, so the new
    // visitor finds its own entry in the save.
    SaveCharacterData& pose = SaveData::Get()->GetCharacter(uid);
    pose.scene = SceneNav::GetCurrentScene();
    pose.pos = pos;
    SaveNPCData& record = SaveData::Get()->GetNPC(uid);
    record.id = data->id;
    record.scene = pose.scene;
    record.spawned = true;
    record.tpos = pos;
    return Build(*data, uid, pos, rot);
}

NPC* NPC::Create(CraftGroupData* group, Vector3 pos, Quaternion rot) {
    // A drawn entry that is not an NPCData becomes null in the cast, and Create answers that with
    // null.
    return group ? Create(dynamic_cast<NPCData*>(group->GetRandomData()), pos, rot) : nullptr;
}

NPC* NPC::Spawn(const std::string& uid, const SaveNPCData& record) {
    NPCData* data = NPCData::Get(record.id);
    SaveData& save = *SaveData::Get();
    // Tests for the character record before reading it. The visitor returns at the pose in that
    // record, not at the `tpos` of its NPC record.
    if (!data || !data->object_template || !save.HasCharacter(uid) || !IsCurrentScene(record.scene))
        return nullptr;
    const SaveCharacterData& pose = save.GetCharacter(uid);
    return Build(*data, uid, pose.pos, pose.rot);
}

void NPC::Describe(Fields& fields) {
    MVObject::Describe(fields);
    fields("data", data);
}

const std::string& NPC::UID() const {
    return UniqueID::Of(uid);
}

SaveNPCData& NPC::SData() const {
    return SaveData::Get()->GetNPC(UID());
}

void NPC::OnCreate() {
    MVObject::OnCreate();
    character = GetComponent<Character>();
    uid = GetComponent<UniqueID>();
}

void NPC::OnUpdate() {
    // A dead visitor stops saving, and a pause holds the timer where it is.
    if (TheGame::Get()->IsPaused() || character->IsDead()) return;
    update_timer += Time::Delta();
    if (update_timer <= kTaskSaveInterval) return;
    update_timer = 0;
    SaveTask(*character, SData());
}

void NPC::AfterLoad() {
    // HasNPC has to be asked first, because SData makes a record when there is none.
    if (SaveData::Get()->HasNPC(UID()) && IsCurrentScene(SData().scene)) ResumeTask(*character, SData());
}

}  // namespace Marrowvale
