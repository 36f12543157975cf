#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/date_time.h"

namespace Marrowvale {

class SaveData;

/// The save files in the user folder. An invalid name is refused silently; any other failure is logged.
namespace SaveSystem {

/// What a list shows of a save, which lies at the start of its file.
struct Header {
    std::string filename;  // the name that the game had when it was written
    std::string version;
    DateTime last_save;
};

inline constexpr std::string_view kExtension = ".colony";

/// Not blank, and without a dot, a slash or a NUL.
bool IsValidFilename(std::string_view name);
/// The path of the file for a valid name.
std::string GetPath(std::string_view name);

/// Gives the `Files::Stamp` of the new file, or nothing after a failure, which leaves the old file as it was.
/// A save that is a link is written where it leads.
std::optional<std::string> SaveFile(std::string_view name, const SaveData& data);
/// The game in the file, complete but not yet current; null when it is missing or unreadable. It carries
/// the stamp of the file that it was read from.
std::unique_ptr<SaveData> LoadFile(std::string_view name);
/// The same without the log line, for a list that shows unreadable saves as such.
std::unique_ptr<SaveData> PeekFile(std::string_view name);
void DeleteFile(std::string_view name);
bool DoesFileExist(std::string_view name);
/// Reads only the start of the file, and quietly: empty when it is missing or that much of it is unreadable.
/// A file whose header reads may still be damaged further on.
std::optional<Header> PeekHeader(std::string_view name);
/// Every save's name, readable or not, unsorted. The narrative's snapshot is among them.
std::vector<std::string> GetAllSave();
/// The narrative keeps its snapshot under such a name, which the player's own saves therefore avoid.
bool IsKeptForTheStory(std::string_view name);
/// The player's own saves, without the snapshot: the file written last comes first, and names break ties.
std::vector<std::string> ListPlayerSaves();

/// Stores a valid name. False when it was not stored, as when the preferences cannot be written (which is
/// logged).
bool SetLastSave(std::string_view name);
/// Whether the name of this run's last save could not be stored.
bool IsLastNameLost();
/// Says so on the warning banner, and that Continue goes by the times in the saves instead.
void TellOfTheLostName();
/// Empty before the first save.
std::string GetLastSave();

}  // namespace SaveSystem
}  // namespace Marrowvale
