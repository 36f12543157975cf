#include "core/save/save_system.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/save/save_data.h"
#include "core/save/save_format.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/user_folder.h"

namespace Marrowvale::SaveSystem {
namespace {

constexpr std::string_view kLastSaveKey = "last_save_colony";
constexpr std::string_view kExtension = ".colony";

std::unique_ptr<SaveData> Read(std::string_view name) {
    return DoesFileExist(name) ? SaveFormat::Decode(Files::Read(GetPath(name))) : nullptr;
}

}  // namespace

bool IsValidFilename(std::string_view name) {
    using namespace std::string_view_literals;
    return !IsBlank(name) && name.find_first_of("./\0"sv) == std::string_view::npos;
}

std::string GetPath(std::string_view name) {
    return UserFolder::PathOf(name).append(kExtension);
}

bool SaveFile(std::string_view name, const SaveData& data) {
    if (!IsValidFilename(name)) return false;
    try {
        Files::Replace(GetPath(name), SaveFormat::Encode(data));
        return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Error Saving Data {}", error.what()));
        return false;
    }
}

std::unique_ptr<SaveData> LoadFile(std::string_view name) {
    try {
        return Read(name);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Error Loading Data {}{}: {}", name, kExtension, error.what()));
        return nullptr;
    }
}

std::unique_ptr<SaveData> PeekFile(std::string_view name) {
    try {
        return Read(name);
    } catch (const std::exception&) {
        return nullptr;
    }
}

void DeleteFile(std::string_view name) {
    if (DoesFileExist(name) && !Files::Remove(GetPath(name))) Log::Error("Cannot delete " + GetPath(name));
}

bool DoesFileExist(std::string_view name) {
    return IsValidFilename(name) && Files::Exists(GetPath(name));
}

std::vector<std::string> GetAllSave() {
    std::vector<std::string> names;
    for (const std::string& file : Files::List(UserFolder::Path())) {
        if (!file.ends_with(kExtension)) continue;
        std::string name = file.substr(0, file.find('.'));
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

void SetLastSave(std::string_view name) {
    if (IsValidFilename(name)) Preferences::SetString(kLastSaveKey, name);
}

std::string GetLastSave() {
    // A name that no save can have was not stored by the game, and a new game could never be saved under it.
    const std::string name = Preferences::GetString(kLastSaveKey);
    return IsValidFilename(name) ? name : std::string();
}

}  // namespace Marrowvale::SaveSystem
