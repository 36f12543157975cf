// The static side of `SaveData`: which game is current, and its way to and from a file.

#include <fmt/core.h>

#include <algorithm>

#include "core/game/game_pattern.h"
#include "core/save/save_data.h"
#include "core/save/save_schema.h"
#include "core/save/save_system.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/base/reset.h"
#include "platform/base/text.h"
#include "platform/storage/app_version.h"
#include "platform/storage/files.h"

namespace Marrowvale {
namespace {

const ResetHook reset(&SaveData::Unload);

void LogGameMode(const SaveData& data) {
    const int mode = data.GetCustomInt(kGamePatternKey);
    const std::string_view name = EnumName(static_cast<GamePattern>(mode));
    Log::Message(name.empty() ? std::to_string(mode) : std::string(name));
}

// New games are numbered as the default name is: "save_001", "save_002", ...
constexpr std::size_t kNumberAt = SaveData::kDefaultName.find_last_not_of("0123456789") + 1;

std::string NumberedName(int number) {
    return fmt::format("{}{:0{}}", SaveData::kDefaultName.substr(0, kNumberAt), number,
                       SaveData::kDefaultName.size() - kNumberAt);
}

// A file's name holds the extension too.
constexpr std::size_t kLongestName = Nrbf::kLongestFileName - SaveSystem::kExtension.size();

bool IsNumbered(std::string_view name) {
    const std::string_view prefix = SaveData::kDefaultName.substr(0, kNumberAt);
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           name.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos;
}

}  // namespace

std::string SaveData::file_loaded;
std::vector<SaveData::OwnFile> SaveData::own_files;
std::shared_ptr<SaveData> SaveData::player_data;

SaveData& SaveData::NewGame() {
    return NewGame(UnusedName());
}

SaveData& SaveData::NewGame(std::string filename) {
    auto fresh = std::make_shared<SaveData>(filename);
    SaveData& game = MakeCurrent(std::move(filename), std::move(fresh));
    own_files.clear();
    return game;
}

std::string SaveData::UnusedName() {
    for (int number = 1;; ++number) {
        std::string name = NumberedName(number);
        if (!SaveSystem::DoesFileExist(name)) return name;
    }
}

std::string SaveData::FreeNameBeside(std::string_view taken) {
    if (IsNumbered(taken)) return UnusedName();
    for (int copy = 2;; ++copy) {
        const std::string number = fmt::format(" ({})", copy);
        // Cut so that the number still fits in a file's name, beside a name as long as a file's may be.
        std::string name = std::string(FirstBytes(taken, kLongestName - number.size())).append(number);
        if (!SaveSystem::DoesFileExist(name)) return name;
    }
}

SaveData& SaveData::MakeCurrent(std::string filename, std::shared_ptr<SaveData> data) {
    // Either another game comes from that file, or the current one has just gone to it.
    if (data != player_data) own_files.clear();
    const auto own = std::ranges::find(own_files, filename, &OwnFile::name);
    if (own == own_files.end()) {
        own_files.push_back({filename, data->file_stamp});
    } else {
        own->stamp = data->file_stamp;
    }
    file_loaded = std::move(filename);
    player_data = std::move(data);
    return *player_data;
}

SaveData* SaveData::Load(std::string filename) {
    if (player_data && file_loaded == filename) return Get();
    std::shared_ptr<SaveData> read = SaveSystem::LoadFile(filename);
    if (!read) {
        player_data.reset();
        return nullptr;
    }
    return &MakeCurrent(std::move(filename), std::move(read));
}

SaveData& SaveData::AutoLoad(const std::string& filename) {
    return player_data || Load(filename) ? *player_data : NewGame(filename);
}

SaveData& SaveData::LoadLast() {
    return player_data ? *player_data : AutoLoad(GetLastSave());
}

void SaveData::Unload() {
    file_loaded.clear();
    own_files.clear();
    player_data.reset();
}

bool SaveData::Save(std::string filename, const std::shared_ptr<SaveData>& data) {
    if (!data || filename.empty()) return false;
    const bool snapshot = filename == kSnapshotName;

    // The stamp is part of what is written, so it goes on first and comes off again after a failure.
    std::string old_name = data->filename;
    if (!snapshot) data->filename = filename;
    std::string old_version = std::exchange(data->version, AppVersion());
    const DateTime old_time = std::exchange(data->last_save, DateTime::Now());
    std::optional<std::string> written = SaveSystem::SaveFile(filename, *data);
    LogGameMode(*data);
    if (!written) {
        data->filename = std::move(old_name);
        data->version = std::move(old_version);
        data->last_save = old_time;
        return false;
    }

    if (!snapshot) {
        data->file_stamp = std::move(*written);
        // A name that is not stored is told of where the player saved, and Continue then goes by the files'
        // times, which find this one all the same.
        SaveSystem::SetLastSave(filename);
        MakeCurrent(std::move(filename), data);
    }
    return true;
}

void SaveData::Delete(std::string filename) {
    if (!SaveSystem::IsValidFilename(filename)) return;
    if (file_loaded == filename) NewGame(filename);
    SaveSystem::DeleteFile(filename);
}

std::string SaveData::GetLastSave() {
    const std::string name = SaveSystem::GetLastSave();
    return name.empty() ? std::string(kDefaultName) : name;
}

bool SaveData::HasLastSave() {
    return HasSave(GetLastSave());
}

bool SaveData::HasSave(std::string_view filename) {
    return SaveSystem::DoesFileExist(filename);
}

// What a file holds is known by its stamp, which another writer cannot leave as it was: a save that was
// written or read by this run, and has been replaced since, holds another game as far as anyone can tell.
bool SaveData::IsCurrentFile(std::string_view filename) {
    if (!player_data || !SaveSystem::IsValidFilename(filename)) return false;
    const auto own = std::ranges::find(own_files, filename, &OwnFile::name);
    return own != own_files.end() && own->stamp == Files::Stamp(SaveSystem::GetPath(filename));
}

bool SaveData::HoldsAnotherGame(std::string_view filename) {
    return SaveSystem::DoesFileExist(filename) && !IsCurrentFile(filename);
}

std::string SaveData::NameToSaveUnder() {
    return HoldsAnotherGame(file_loaded) ? FreeNameBeside(file_loaded) : file_loaded;
}

}  // namespace Marrowvale
