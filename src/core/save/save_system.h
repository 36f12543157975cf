#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/save_format.h"
#include "platform/storage/files.h"

namespace Marrowvale {

class SaveData;

/// The save files in the user folder. An invalid name is refused silently; any other failure is logged.
namespace SaveSystem {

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
/// Reads the start of the file alone, as far as it needs, and quietly: empty when it is missing, or when
/// `LoadFile` would not read it for what lies in that start.
std::optional<SaveFormat::Header> PeekHeader(std::string_view name);
/// The narrative keeps its snapshot under such a name, which the player's own saves therefore avoid.
bool IsKeptForTheStory(std::string_view name);
/// The player's own saves: every file that a valid name stands for, readable or not, but the snapshot, each
/// listed under its name. The one written last comes first, by when this machine saw it written
/// (`Files::Listed::written`), whatever the clock said inside it; names break ties.
std::vector<Files::Listed> ListPlayerSaves();

/// Stores a valid name. False when it was not stored, as when the preferences cannot be written (which is
/// logged).
bool SetLastSave(std::string_view name);
/// Whether the name of this run's last save could not be stored, so that Continue goes by the files' times.
bool IsLastNameLost();
/// Empty before the first save.
std::string GetLastSave();

}  // namespace SaveSystem
}  // namespace Marrowvale
