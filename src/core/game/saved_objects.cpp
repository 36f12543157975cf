#include "core/game/saved_objects.h"

#include "core/save/save_data.h"
#include "platform/scene/scene.h"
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
        Record* record = records.Find(uid);
        auto* made = record && record->spawned ? Kind::Spawn(uid, *record) : nullptr;
        if (!made) continue;
        if constexpr (std::is_same_v<decltype(made), SceneObject*>) {
            made->SetParent(&parent);
        } else {
            made->Object().SetParent(&parent);
        }
    }
}

}  // namespace

void RestoreSavedObjects(SaveData& save) {
    SceneObject& parent = Scene::Create("SaveFileSpawns");
    Restore<Construction>(save.buildings, parent);
    Restore<Colonist>(save.colonists, parent);
    Restore<NPC>(save.npcs, parent);
    Restore<Spawnable>(save.spawned_objects, parent);
    Restore<Zone>(save.zones, parent);
    Restore<Item>(save.items, parent);
}

}  // namespace Marrowvale
