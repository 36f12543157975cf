#include "core/save/save_system.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/save/save_data.h"
#include "core/save/save_format.h"
#include "platform/base/log.h"
#include "platform/base/reset.h"
#include "platform/base/text.h"
#include "platform/storage/files.h"
#include "platform/storage/nrbf/format.h"
#include "platform/storage/preferences.h"
#include "platform/storage/user_folder.h"

namespace Marrowvale::SaveSystem {
namespace {

constexpr std::string_view kLastSaveKey = "last_save_colony";

bool last_name_lost = false;
const ResetHook kReset([] { last_name_lost = false; });

std::unique_ptr<SaveData> Read(std::string_view name) {
    if (!DoesFileExist(name)) return nullptr;
    // Taken first: a file replaced during the reading then counts as another game's, and is not written
    // over unasked.
    std::string stamp = Files::Stamp(GetPath(name));
    std::unique_ptr<SaveData> save = SaveFormat::Decode(Files::Read(GetPath(name)));
    if (save) save->file_stamp = std::move(stamp);
    return save;
}

// The game's own record comes first in the file, and its first members are the header. Its declaration,
// which lies before them, takes a few kilobytes.
constexpr std::size_t kFirstLook = std::size_t{16} << 10;

}  // namespace

bool IsValidFilename(std::string_view name) {
    using namespace std::string_view_literals;
    return !IsBlank(name) && name.find_first_of("./\0"sv) == std::string_view::npos;
}

std::string GetPath(std::string_view name) {
    std::string path = UserFolder::PathOf(name);
    return path.empty() ? path : path.append(kExtension);
}

std::optional<std::string> SaveFile(std::string_view name, const SaveData& data) {
    if (!IsValidFilename(name)) return std::nullopt;
    if (UserFolder::Path().empty()) {
        Log::Error("Error Saving Data there is no folder to keep saves in");
        return std::nullopt;
    }
    try {
        return Files::Replace(GetPath(name), SaveFormat::Encode(data));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Error Saving Data {}", error.what()));
        return std::nullopt;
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

std::optional<SaveFormat::Header> PeekHeader(std::string_view name) {
    if (!DoesFileExist(name)) return std::nullopt;
    const std::string path = GetPath(name);
    try {
        for (std::size_t look = kFirstLook;; look *= 4) {
            const Files::Start start = Files::ReadStart(path, look);
            if (start.file_size > Files::kMaxSize) return std::nullopt;  // which no load reads
            try {
                return SaveFormat::DecodeHeader(start.bytes, start.file_size);
            } catch (const Nrbf::Truncated&) {
                if (start.bytes.size() >= start.file_size) return std::nullopt;  // the file itself ends there
            }
        }
    } catch (const Files::Error&) {
        return std::nullopt;
    } catch (const Nrbf::Error&) {
        return std::nullopt;
    }
}

void DeleteFile(std::string_view name) {
    if (DoesFileExist(name) && !Files::Remove(GetPath(name))) Log::Error("Cannot delete " + GetPath(name));
}

bool DoesFileExist(std::string_view name) {
    return IsValidFilename(name) && Files::Exists(GetPath(name));
}

bool IsKeptForTheStory(std::string_view name) {
    return name.find(SaveData::kSnapshotName) != std::string_view::npos;
}

std::vector<Files::Listed> ListPlayerSaves() {
    std::vector<Files::Listed> saves;
    for (Files::Listed& file : Files::ListEnding(UserFolder::Path(), kExtension)) {
        file.name.resize(file.name.size() - kExtension.size());
        // A file such as "x.old.colony" stands for no name that could be loaded or deleted.
        if (IsValidFilename(file.name) && !IsKeptForTheStory(file.name)) saves.push_back(std::move(file));
    }
    std::ranges::sort(saves, [](const Files::Listed& a, const Files::Listed& b) {
        return a.written != b.written ? a.written > b.written : a.name < b.name;
    });
    return saves;
}

bool SetLastSave(std::string_view name) {
    if (!IsValidFilename(name)) return false;
    last_name_lost = !Preferences::SetString(kLastSaveKey, name);
    return !last_name_lost;
}

bool IsLastNameLost() {
    return last_name_lost;
}

std::string GetLastSave() {
    // A name that no save can have was not stored by the game, and a new game could never be saved under it.
    const std::string name = Preferences::GetString(kLastSaveKey);
    return IsValidFilename(name) ? name : std::string();
}

}  // namespace Marrowvale::SaveSystem
