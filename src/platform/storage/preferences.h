#pragma once

#include <string>
#include <string_view>

/// A few strings that outlive the run, in one file of the user folder. A damaged file counts as empty.
namespace Marrowvale::Preferences {

/// Empty when nothing is stored.
std::string GetString(std::string_view key);
/// Writes through to the disk. A failure is logged, changes nothing and gives false.
bool SetString(std::string_view key, std::string_view value);
/// False while the file is one that its owner made read-only, which `SetString` leaves alone: what it holds
/// may then be older than what was set since.
bool CanStore();

}  // namespace Marrowvale::Preferences
