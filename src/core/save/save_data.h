#pragma once

#include <optional>

#include "core/save/inventory_data.h"
#include "core/save/save_event_data.h"
#include "core/save/save_quest_data.h"
#include "core/save/save_records.h"
#include "platform/storage/date_time.h"

namespace Marrowvale {

/// The whole persistent state of one game. One is current at a time, and it outlives scenes.
///
/// Components keep no copy of what is saved: they ask here by uid, each time. A reference to a record is
/// good until the record is removed or another game becomes current, so what is read every frame is
/// fetched with a `LookupHint` rather than held.
class SaveData : public AttributeStore {
    using Id = std::string_view;
    using Hint = const LookupHint&;

public:
    static constexpr std::string_view kDefaultName = "save_001";
    /// The narrative's own save, which never becomes the last-used one and is not shown to the player.
    static constexpr std::string_view kSnapshotName = "event_custom_effect_save";
    static constexpr std::string_view kGlobalInventory = "_GLOBAL_";
    static constexpr std::string_view kGlobalBarrackInventory = "_GLOBALBARRACK_";
    static constexpr std::size_t kEquipSlots = 11;
    static constexpr std::size_t kTechOffers = 7;

    /// The current game; null before the first is started or loaded.
    static SaveData* Get() { return player_data.get(); }
    static bool IsLoaded() { return player_data && !file_loaded.empty(); }

    /// Makes a fresh game current, under a name that no save has yet (`UnusedName`) or the given one.
    /// Writes no file.
    static SaveData& NewGame();
    static SaveData& NewGame(std::string filename);
    /// The lowest of "save_001", "save_002", ... that no file in the user folder has, so that a new game
    /// never writes over an earlier one.
    static std::string UnusedName();
    /// A name that no file has yet, to keep a game beside the one that took `taken`: the next free number
    /// for a numbered name, else "NAME (2)", "NAME (3)", ..., where the end of a name too long to take the
    /// number gives way to it.
    static std::string FreeNameBeside(std::string_view taken);
    /// Makes `data` current. To look at a file first, read it with `SaveSystem::LoadFile` and pass it here.
    static SaveData& MakeCurrent(std::string filename, std::shared_ptr<SaveData> data);
    /// Reads the file unless it is the current game's. No game is current after a failure.
    static SaveData* Load(std::string filename);
    /// The current game, else the one in the file, else a fresh one of that name.
    static SaveData& AutoLoad(const std::string& filename);
    static SaveData& LoadLast();
    static void Unload();

    /// Writes `data`, which becomes the current game under the last-used name (unless it is the snapshot).
    /// A failure gives false and changes nothing, in memory or on disk.
    static bool Save(std::string filename, const std::shared_ptr<SaveData>& data = player_data);
    static bool Save() { return Save(file_loaded); }
    /// Deleting the current game's file also replaces that game with a fresh one.
    static void Delete(std::string filename);

    /// The last-used name, or `kDefaultName`.
    static std::string GetLastSave();
    /// What Continue takes up.
    struct Latest {
        std::shared_ptr<SaveData> game;  // read but not made current; null when no save can be played
        std::string name;                // of its file
        std::string passed_over;         // the save before it in that order, which could not be played
    };
    /// Of the saves that can be played, the one saved last on this machine, whatever the clocks said: the
    /// last-used save, unless the preferences could not record a later one, and otherwise the first as
    /// `SaveSystem::ListPlayerSaves` orders them. Only with `tell`, a last-used save that fails is logged.
    static Latest ReadLatest(bool tell = true);
    static bool HasLastSave();
    static bool HasSave(std::string_view filename);
    /// Whether that file holds the current game: the one it was read from, or one that it has been written
    /// to since, and still as this run left it. A fresh game has no file of its own until it is saved.
    static bool IsCurrentFile(std::string_view filename);
    /// Whether a save under that name would lose another game: the file is there, and is not the current
    /// game's, as when another copy of the game, a sync tool or a backup has put a game there.
    static bool HoldsAnotherGame(std::string_view filename);
    /// Where a save that cannot ask writes the current game: to its own file, unless that holds another game
    /// now; then beside it (`FreeNameBeside`), so that both are kept.
    static std::string NameToSaveUnder();

    explicit SaveData(std::string filename = {});
    ~SaveData();

    /// Completes what was read from a file, and brings its hour, volumes and poses within their bounds.
    void FixData();
    bool IsNewGame() const;
    bool IsWorldGenerated() const { return world_seed != 0; }
    bool IsVersionValid() const;
    /// Game hours since day 1 began.
    float GetTotalTime() const;

    // Each of these getters creates the record when there is none.
    SaveSpawnedData& GetSpawnedObject(Id uid, Hint hint = {}) {
        return spawned_objects.GetOrCreate(uid, hint);
    }
    bool HasSpawnedObject(Id uid) const { return spawned_objects.Contains(uid); }
    void RemoveSpawnedObject(Id uid) { spawned_objects.Remove(uid); }

    SaveCharacterData& GetCharacter(Id uid, Hint hint = {}) { return characters.GetOrCreate(uid, hint); }
    bool HasCharacter(Id uid) const { return characters.Contains(uid); }
    void RemoveCharacter(Id uid) { characters.Remove(uid); }

    SaveColonistData& GetColonist(Id uid, Hint hint = {}) { return colonists.GetOrCreate(uid, hint); }
    bool HasColonist(Id uid) const { return colonists.Contains(uid); }
    void RemoveColonist(Id uid) { colonists.Remove(uid); }

    SaveSoldierData& GetSoldier(Id uid, Hint hint = {}) { return soldiers.GetOrCreate(uid, hint); }
    bool HasSoldier(Id uid) const { return soldiers.Contains(uid); }
    void RemoveSoldier(Id uid) { soldiers.Remove(uid); }

    SaveNPCData& GetNPC(Id uid, Hint hint = {}) { return npcs.GetOrCreate(uid, hint); }
    bool HasNPC(Id uid) const { return npcs.Contains(uid); }
    void RemoveNPC(Id uid) { npcs.Remove(uid); }

    SaveZoneData& GetZone(Id uid, Hint hint = {}) { return zones.GetOrCreate(uid, hint); }
    bool HasZone(Id uid) const { return zones.Contains(uid); }
    void RemoveZone(Id uid) { zones.Remove(uid); }

    SaveConstructionData& GetBuilding(Id uid, Hint hint = {}) { return buildings.GetOrCreate(uid, hint); }
    bool HasBuilding(Id uid) const { return buildings.Contains(uid); }
    void RemoveBuilding(Id uid) { buildings.Remove(uid); }

    SaveItemData& GetItem(Id uid, Hint hint = {}) { return items.GetOrCreate(uid, hint); }
    bool HasItem(Id uid) const { return items.Contains(uid); }
    void RemoveItem(Id uid) { items.Remove(uid); }

    InventoryData& GetInventory(Id key, Hint hint = {}) { return inventories.GetOrCreate(key, hint); }
    bool HasInventory(Id key) const { return inventories.Contains(key); }
    InventoryData& GetGlobalInventory() { return GetInventory(kGlobalInventory); }

    BarrackInventoryData& GetBarrackInventory(Id key, Hint hint = {}) {
        return barrack_inventories.GetOrCreate(key, hint);
    }
    bool HasBarrackInventory(Id key) const { return barrack_inventories.Contains(key); }
    BarrackInventoryData& GetGlobalBarrackInventory() { return GetBarrackInventory(kGlobalBarrackInventory); }

    /// A new record starts at the full strength of the city's definition.
    SaveCityData& GetCity(Id id);
    bool HasCity(Id id) const { return citys.Contains(id); }

    // Marks for objects that their scene would otherwise bring back. An empty uid is ignored.
    void RemoveObject(Id uid);
    void ClearRemovedObject(Id uid) { removed_ids.Remove(uid); }
    bool IsObjectRemoved(Id uid) const { return removed_ids.Get(uid) > 0; }
    void HideObject(Id uid);
    void ClearHiddenObject(Id uid) { hidden_ids.Remove(uid); }
    bool IsObjectHidden(Id uid) const { return hidden_ids.Get(uid) > 0; }
    /// Forgets a world object and marks it removed. Its colonist, soldier or NPC record stays.
    void RemoveAll(std::string uid);

    // Small values by key. An empty key is ignored, and an absent one reads as zero or empty.
    void SetCustomInt(Id key, int value, Hint hint = {});
    int GetCustomInt(Id key, Hint hint = {}) const { return unique_ints.Get(key, hint); }
    bool HasCustomInt(Id key, Hint hint = {}) const { return unique_ints.Contains(key, hint); }
    void RemoveCustomInt(Id key) { unique_ints.Remove(key); }

    void SetCustomFloat(Id key, float value, Hint hint = {});
    float GetCustomFloat(Id key, Hint hint = {}) const { return unique_floats.Get(key, hint); }
    bool HasCustomFloat(Id key, Hint hint = {}) const { return unique_floats.Contains(key, hint); }
    void RemoveCustomFloat(Id key) { unique_floats.Remove(key); }

    void SetCustomString(Id key, std::string value, Hint hint = {});
    std::string GetCustomString(Id key, Hint hint = {}) const { return unique_strings.Get(key, hint); }
    bool HasCustomString(Id key, Hint hint = {}) const { return unique_strings.Contains(key, hint); }
    void RemoveCustomString(Id key) { unique_strings.Remove(key); }

    void RemoveAllCustom(std::string key);

    void AddTechProgress(Id id, float value) { tech_progress[id] += value; }
    void SetTechProgress(Id id, float value) { tech_progress[id] = value; }
    float GetTechProgress(Id id) const { return tech_progress.Get(id); }
    bool HasTechProgress(Id id) const { return tech_progress.Contains(id); }
    void RemoveTechProgress(Id id) { tech_progress.Remove(id); }
    void CompleteTech(Id id, int level) { tech_completed[id] = level; }
    int GetTechLevel(Id id) const { return tech_completed.Get(id); }
    bool IsTechCompleted(Id id) const { return GetTechLevel(id) > 0; }

    static std::string file_loaded;  // the save name that the current game belongs to
    static std::shared_ptr<SaveData> player_data;

    // Not saved: the `Files::Stamp` of the file that this record was last read from or written to, as it
    // stood then.
    std::string file_stamp;

    std::string filename;  // as last written; the file may have been renamed since
    std::string version;
    DateTime last_save;

    Vector3Data camera_pos;
    QuaternionData camera_rot;
    std::string current_scene;
    std::string start_city_id;
    int world_seed = 0;  // 0 until the colony's surroundings are generated

    int day = 1;
    float day_time = 6;   // the hour, in [0, 24)
    float play_time = 0;  // real seconds

    float master_volume = 1;
    float music_volume = 1;
    float sfx_volume = 1;

    SaveEventData event_data;
    SaveQuestData quest_data;

    StringMap<int> unique_ints;
    StringMap<float> unique_floats;
    StringMap<std::string> unique_strings;
    StringMap<int> removed_ids;
    StringMap<int> hidden_ids;

    RecordMap<SaveSpawnedData> spawned_objects;
    RecordMap<SaveCharacterData> characters;
    RecordMap<SaveColonistData> colonists;
    RecordMap<SaveSoldierData> soldiers;
    RecordMap<SaveNPCData> npcs;
    RecordMap<SaveZoneData> zones;
    RecordMap<SaveConstructionData> buildings;
    RecordMap<SaveItemData> items;
    RecordMap<InventoryData> inventories;
    RecordMap<BarrackInventoryData> barrack_inventories;

    StringMap<float> tech_progress;
    StringMap<int> tech_completed;
    RecordMap<SaveCityData> citys;
    std::vector<std::optional<SaveEquipItemData>> item_equips;  // the avatar's; `kEquipSlots` of them
    std::vector<std::optional<SaveRandomTechData>> techRandom;  // on offer; `kTechOffers` of them

private:
    struct OwnFile {
        std::string name;
        std::string stamp;  // as this run last read or wrote it
    };
    // The files that hold the current game: the one it was read from, and every one that it has since been
    // written to.
    static std::vector<OwnFile> own_files;
};

}  // namespace Marrowvale
