/*
 * Turns data of any supported kind into an object in the scene, by trying the data types in turn,
 * and holds what such objects share: searching, counting, killing and hooks for the game's start.
 * Groups are resolved by drawing a member and calling `Create` again. `InstantiateWithUID` is the
 * common way to build an object under a known uid.
 */
#include "world/objects/mv_object.h"

#include "army/soldiers/soldier.h"
#include "core/data/item_data.h"
#include "core/data/random_group.h"
#include "core/game/scene_nav.h"
#include "core/game/the_game.h"
#include "core/save/unique_id.h"
#include "platform/scene/scene.h"
#include "units/colonists/colonist.h"
#include "units/creatures/npc.h"
#include "world/construction/construction.h"
#include "world/objects/item.h"
#include "world/objects/selectable.h"
#include "world/objects/spawnable.h"

namespace Marrowvale {

namespace {

SceneObject* ObjectOf(const Component* made) {
    return made ? &made->Object() : nullptr;
}

}  // namespace

SceneObject* MVObject::Create(MVData* data, Vector3 pos) {
    // The first type that matches wins. Null data matches none of them and falls through to the
    // null at the end.
    if (auto* building = dynamic_cast<ConstructionData*>(data))
        return ObjectOf(Construction::Create(building, pos));
    if (auto* spawn = dynamic_cast<SpawnData*>(data)) return Spawnable::Create(spawn, pos);
    if (auto* item = dynamic_cast<ItemData*>(data)) return ObjectOf(Item::Create(item, pos, 1));
    if (auto* colonist = dynamic_cast<ColonistData*>(data)) return ObjectOf(Colonist::Create(colonist, pos));
    if (auto* soldier = dynamic_cast<SoldierData*>(data)) return ObjectOf(Soldier::Create(soldier, pos));
    if (auto* npc = dynamic_cast<NPCData*>(data)) return ObjectOf(NPC::Create(npc, pos));
    // The member drawn may itself be a group, and is then resolved in the same way.
    if (auto* group = dynamic_cast<CraftGroupData*>(data)) return Create(group->GetRandomData(), pos);
    return nullptr;
}

SceneObject* MVObject::Create(MVData* data, Vector3 pos, Quaternion rot) {
    // Resolved first, so that a building drawn from the group still reaches the branch below with
    // its rotation. The overload without a rotation would make it unturned, and turning it
    // afterwards would not reach its record.
    if (auto* group = dynamic_cast<CraftGroupData*>(data)) return Create(group->GetRandomData(), pos, rot);
    // A building writes its pose into its record once, as it is made.
    if (auto* building = dynamic_cast<ConstructionData*>(data))
        return ObjectOf(Construction::Create(building, pos, rot));
    SceneObject* object = Create(data, pos);
    // Other kinds are turned only once they have been made.
    if (object) object->SetRotation(rot);
    return object;
}

MVObject* MVObject::GetNearest(Vector3 pos, float range) {
    return FindNearest(GetAll(), pos, range);
}

int MVObject::CountObjectsInRadius(const MVData* data, Vector3 pos, float radius) {
    return static_cast<int>(std::ranges::count_if(GetAll(), [&](const MVObject* object) {
        // The very same data object is required, not an equal one. Height counts in the distance,
        // and an object at exactly `radius` is left out.
        return object->GetData() == data && Distance(object->Position(), pos) < radius;
    }));
}

void MVObject::Kill() {
    // With a `Selectable` the end is left to that component; otherwise the object is destroyed
    // directly.
    if (cselect) {
        cselect->Kill(0, false);
    } else {
        Object().Destroy();
    }
}

void MVObject::OnCreate() {
    cselect = GetComponent<Selectable>();
    // Connected once, at creation. An object created while there is no game gets none of the three
    // calls, and a derived class that overrides `OnCreate` must call this one to have them.
    if (TheGame* game = TheGame::Get()) {
        game->onStart.Connect(this, &MVObject::AfterStart);
        game->onStartLoad.Connect(this, &MVObject::AfterLoad);
        game->onStartNewGame.Connect(this, &MVObject::AfterNew);
    }
}

SceneObject& InstantiateWithUID(Template& source, const std::string& uid, Vector3 pos, Quaternion rot,
                                const std::function<void(SceneObject&)>& prepare) {
    const auto identify = [&](SceneObject& object) {
        // Set before the caller's own step, so that `prepare` can already rely on the uid.
        if (auto* id = object.GetComponent<UniqueID>()) id->uid = uid;
        if (prepare) prepare(object);
    };
    return Scene::Instantiate(source, pos, rot.Normalized(), {.prepare = identify});
}

bool IsCurrentScene(const std::string& scene) {
    return scene == SceneNav::GetCurrentScene();
}

}  // namespace Marrowvale
