/*
 * Keeps pairs of strings as quoted text, one pair a line, and reads the file afresh on each call,
 * so nothing is cached in between. Storing a value changes the map that was read and replaces the
 * whole file with it. A file that cannot be read gives an empty map, just as a missing one does.
 */
#include "platform/storage/preferences.h"

#include <sys/stat.h>

#include <iomanip>
#include <map>
#include <sstream>

#include "platform/base/log.h"
#include "platform/storage/files.h"
#include "platform/storage/user_folder.h"

namespace Marrowvale::Preferences {
namespace {

using Entries = std::map<std::string, std::string, std::less<>>;

std::string FilePath() {
    return UserFolder::PathOf("preferences.txt");
}

// The map's sorted order gives equal entries equal text, which the comparison in `Parse` relies
// on. A file with its keys out of order, or with one key twice, is therefore dropped whole.
std::string Print(const Entries& entries) {
    std::ostringstream text;
    for (const auto& [key, value] : entries) text << std::quoted(key) << ' ' << std::quoted(value) << '\n';
    return text.str();
}

Entries Parse(const std::string& text) {
    Entries entries;
    std::istringstream stream(text);
    for (std::string key, value; stream >> std::quoted(key) >> std::quoted(value);) entries[key] = value;
    // Whatever does not print back as it was read has been cut short or overwritten.
    return Print(entries) == text ? entries : Entries{};
}

Entries ReadAll() {
    if (!Files::Exists(FilePath())) return {};
    try {
        return Parse(Files::Read(FilePath()));
    } catch (const Files::Error&) {
        return {};
    }
}

}  // namespace

std::string GetString(std::string_view key) {
    const Entries entries = ReadAll();
    const auto found = entries.find(key);
    return found == entries.end() ? std::string() : found->second;
}

bool SetString(std::string_view key, std::string_view value) {
    Entries entries = ReadAll();
    std::string& stored = entries[std::string(key)];
    // An empty value for a new key also ends here, unwritten: `GetString` gives the same for both.
    if (stored == value) return true;
    stored = value;
    try {
        Files::Replace(FilePath(), Print(entries));
        return true;
    } catch (const Files::Error& error) {
        Log::Warning(std::string("Preferences were not stored: ") + error.what());
        return false;
    }
}

bool CanStore() {
    struct stat status {};
    // A file whose status cannot be had, such as one not yet made, counts as storable.
    return stat(FilePath().c_str(), &status) != 0 || (status.st_mode & S_IWUSR) != 0;
}

}  // namespace Marrowvale::Preferences
