/*
 * Spawns the objects that the save marks as spawned, one kind after another, and gathers them
 * under one parent. A last pass over the live characters then applies the saved poses, so it has
 * to follow the spawning.
 */
#include "core/game/saved_objects.h"

#include "army/soldiers/soldier.h"
#include "core/save/save_data.h"
#include "platform/scene/scene.h"
#include "units/character/character.h"
#include "units/colonists/colonist.h"
#include "units/creatures/npc.h"
#include "world/construction/construction.h"
#include "world/objects/item.h"
#include "world/objects/spawnable.h"
#include "world/production/zone.h"

namespace Marrowvale {

namespace {

template <class Kind, class Record>
void Restore(const RecordMap<Record>& records, SceneObject& parent) {
    // By key, since a new object may add records as it is created.
    for (const std::string& uid : records.Keys()) {
        // Looked up anew for each key, as an earlier Spawn may have changed the map. A record that
        // is gone or not marked as spawned is skipped.
        Record* record = records.Find(uid);
        auto* made = record && record->spawned ? Kind::Spawn(uid, *record) : nullptr;
        if (!made) continue;
        // Some kinds return the scene object itself and others a component on it, so the way to
        // the object is chosen at compile time.
        if constexpr (std::is_same_v<decltype(made), SceneObject*>) {
            made->SetParent(&parent);
        } else {
            made->Object().SetParent(&parent);
        }
    }
}

/// This also moves the units that the scene was written with to where they were last.
void PoseCharacters(const SaveData& save) {
    for (Character* unit : Character::GetAll()) {
        const SaveCharacterData* record = save.characters.Find(unit->UID());
        if (!record) continue;
        unit->Object().SetPose(record->pos, Quaternion(record->rot).Normalized());
        unit->SetFacing(unit->Object().Forward());
        // Any move still under way is dropped, as it was begun before the unit was put in its
        // saved place.
        unit->StopMove();
    }
}

}  // namespace

void RestoreSavedObjects(SaveData& save) {
    SceneObject& parent = Scene::Create("SaveFileSpawns");
    Restore<Construction>(save.buildings, parent);
    Restore<Character>(save.characters, parent);
    Restore<Colonist>(save.colonists, parent);
    Restore<Soldier>(save.soldiers, parent);
    Restore<NPC>(save.npcs, parent);
    Restore<Spawnable>(save.spawned_objects, parent);
    Restore<Zone>(save.zones, parent);
    Restore<Item>(save.items, parent);
    PoseCharacters(save);
}

}  // namespace Marrowvale
