/*
 * Builds a game's record and brings a loaded one into a usable state: a fresh record takes its
 * defaults from the constructor, while one read from a file passes through `FixData`, which
 * `SaveFormat::Decode` calls before handing it on. The setters for custom values and object marks
 * turn away an empty key before it can create an entry.
 */
#include "core/save/save_data.h"

#include "platform/storage/app_version.h"

namespace Marrowvale {
namespace {

constexpr float kNewGameSeconds = 0.0001f;
constexpr float kHoursPerDay = 24;

/// Far beyond every map, and still near enough for collision and paths to reckon with.
constexpr float kFurthest = 100'000;

void Confine(Vector3Data& pos) {
    for (float* part : {&pos.x, &pos.y, &pos.z}) *part = Clamp(*part, -kFurthest, kFurthest);
}

void Confine(QuaternionData& rot) {
    for (float* part : {&rot.x, &rot.y, &rot.z, &rot.w}) *part = Clamp(*part, -1.0f, 1.0f);
}

template <class Record>
void Confine(const RecordMap<Record>& records) {
    for (const auto& entry : records) {
        Record* record = entry.second.get();
        // The record types differ in which of these fields they have. Each test is settled at
        // compile time, so a type without the field skips that line.
        if constexpr (requires { record->pos; }) Confine(record->pos);
        if constexpr (requires { record->rot; }) Confine(record->rot);
        if constexpr (requires { record->tpos; }) Confine(record->tpos);
        if constexpr (requires { record->size; }) record->size = Clamp(record->size, 0.0f, kFurthest);
    }
}

}  // namespace

SaveData::SaveData(std::string filename)
    : filename(std::move(filename)),
      version(AppVersion()),
      last_save(DateTime::Now()),
      item_equips(kEquipSlots),
      techRandom(kTechOffers) {}

SaveData::~SaveData() = default;

void SaveData::FixData() {
    // A shorter list gains empty slots and a longer one loses its tail, so the counts hold
    // whatever the file held.
    item_equips.resize(kEquipSlots);
    techRandom.resize(kTechOffers);
    for (const auto& [key, stock] : inventories) stock->FixData();
    for (const auto& [key, stock] : barrack_inventories) stock->FixData();

    // An hour out of range restarts the day rather than wrapping: 25 becomes 0, not 1.
    if (day_time < 0 || day_time >= kHoursPerDay) day_time = 0;
    for (float* volume : {&master_volume, &music_volume, &sfx_volume}) *volume = Clamp01(*volume);
    Confine(camera_pos);
    Confine(camera_rot);
    const auto confine_all = [](const auto&... maps) { (Confine(maps), ...); };
    confine_all(spawned_objects, characters, colonists, soldiers, npcs, zones, buildings, items);
}

bool SaveData::IsNewGame() const {
    return play_time < kNewGameSeconds;
}

bool SaveData::IsVersionValid() const {
    return version == AppVersion();
}

float SaveData::GetTotalTime() const {
    // Days count from 1, so day 3 at hour 6 gives 6 + 2 * 24 = 54.
    return day_time + (static_cast<float>(day) - 1) * kHoursPerDay;
}

void SaveData::RemoveObject(Id uid) {
    if (!uid.empty()) removed_ids[uid] = 1;
}

void SaveData::HideObject(Id uid) {
    if (!uid.empty()) hidden_ids[uid] = 1;
}

// Takes its own copy of the uid, since the caller's string may live in one of the records removed
// here.
void SaveData::RemoveAll(std::string uid) {
    RemoveSpawnedObject(uid);
    RemoveObject(uid);
    RemoveItem(uid);
    RemoveBuilding(uid);
    RemoveZone(uid);
    RemoveCharacter(uid);
}

void SaveData::SetCustomInt(Id key, int value, Hint hint) {
    if (!key.empty()) unique_ints.GetOrCreate(key, hint) = value;
}

void SaveData::SetCustomFloat(Id key, float value, Hint hint) {
    if (!key.empty()) unique_floats.GetOrCreate(key, hint) = value;
}

void SaveData::SetCustomString(Id key, std::string value, Hint hint) {
    if (!key.empty()) unique_strings.GetOrCreate(key, hint) = std::move(value);
}

void SaveData::RemoveAllCustom(std::string key) {
    RemoveCustomString(key);
    RemoveCustomFloat(key);
    RemoveCustomInt(key);
}

}  // namespace Marrowvale
