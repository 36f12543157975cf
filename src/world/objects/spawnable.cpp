/*
 * Places objects made from a spawn definition, both new ones, whose record `Create` writes first,
 * and saved ones, which `Spawn` restores from theirs, with `Build` as the common last step.
 */
#include "world/objects/spawnable.h"

#include "core/game/scene_nav.h"
#include "core/save/save_data.h"
#include "core/save/unique_id.h"
#include "platform/resource/fields.h"
#include "platform/resource/template.h"

namespace Marrowvale {

namespace {

// Expects `data` to have a template, which both callers check. The definition is set in the
// prepare step, so `GetData` already answers while the components are being created.
SceneObject* Build(SpawnData& data, const std::string& uid, const SaveSpawnedData& record) {
    return &InstantiateWithUID(*data.object_template, uid, record.pos, record.rot,
                               [&data](SceneObject& object) {
                                   if (auto* spawnable = object.GetComponent<Spawnable>())
                                       spawnable->data = &data;
                               });
}

}  // namespace

SceneObject* Spawnable::Create(SpawnData* data, Vector3 pos, std::optional<Quaternion> rot) {
    if (!data || !data->object_template) return nullptr;
    const std::string uid = UniqueID::GenerateUniqueID();
    SaveSpawnedData& record = SaveData::Get()->GetSpawnedObject(uid);
    // `record` refers into the save, so this assignment is what stores the object.
    record = {data->id, SceneNav::GetCurrentScene(), pos,
              rot ? *rot : data->object_template->Local().rotation, true};
    return Build(*data, uid, record);
}

SceneObject* Spawnable::Spawn(const std::string& uid, const SaveSpawnedData& record) {
    SpawnData* data = SpawnData::Get(record.id);
    // A record whose definition is unknown or has no template is passed over, as is one from
    // another scene.
    return data && data->object_template && IsCurrentScene(record.scene) ? Build(*data, uid, record)
                                                                         : nullptr;
}

void Spawnable::Describe(Fields& fields) {
    MVObject::Describe(fields);
    fields("data", data);
}

}  // namespace Marrowvale
