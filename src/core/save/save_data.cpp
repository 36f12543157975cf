#include "core/save/save_data.h"

#include "platform/storage/app_version.h"

namespace Marrowvale {
namespace {

constexpr float kNewGameSeconds = 0.0001f;
constexpr float kHoursPerDay = 24;

}  // namespace

SaveData::SaveData(std::string filename)
    : filename(std::move(filename)),
      version(AppVersion()),
      last_save(DateTime::Now()),
      item_equips(kEquipSlots),
      techRandom(kTechOffers) {}

SaveData::~SaveData() = default;

void SaveData::FixData() {
    item_equips.resize(std::max(item_equips.size(), kEquipSlots));
    techRandom.resize(std::max(techRandom.size(), kTechOffers));
    for (const auto& [key, stock] : inventories) stock->FixData();
    for (const auto& [key, stock] : barrack_inventories) stock->FixData();
}

bool SaveData::IsNewGame() const {
    return play_time < kNewGameSeconds;
}

bool SaveData::IsVersionValid() const {
    return version == AppVersion();
}

float SaveData::GetTotalTime() const {
    return day_time + (static_cast<float>(day) - 1) * kHoursPerDay;
}

void SaveData::RemoveObject(Id uid) {
    if (!uid.empty()) removed_ids[uid] = 1;
}

void SaveData::HideObject(Id uid) {
    if (!uid.empty()) hidden_ids[uid] = 1;
}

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
