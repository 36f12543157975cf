#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Marrowvale {

class SaveData;

/// The save files in the user folder. An invalid name is refused silently; any other failure is logged.
namespace SaveSystem {

/// Not blank, and without a dot, a slash or a NUL.
bool IsValidFilename(std::string_view name);
/// The path of the file for a valid name.
std::string GetPath(std::string_view name);

/// A failure leaves the old file as it was.
bool SaveFile(std::string_view name, const SaveData& data);
/// The game in the file, complete but not yet current; null when it is missing or unreadable.
std::unique_ptr<SaveData> LoadFile(std::string_view name);
/// The same without the log line, for a list that shows unreadable saves as such.
std::unique_ptr<SaveData> PeekFile(std::string_view name);
void DeleteFile(std::string_view name);
bool DoesFileExist(std::string_view name);
/// Every save's name, readable or not, unsorted. The narrative's snapshot is among them.
std::vector<std::string> GetAllSave();

void SetLastSave(std::string_view name);
/// Empty before the first save.
std::string GetLastSave();

}  // namespace SaveSystem
}  // namespace Marrowvale
