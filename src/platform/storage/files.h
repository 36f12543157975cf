#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// File access by path.
namespace Marrowvale::Files {

/// Says what was tried, on which path, and the system's reason.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Far above anything that the game writes; a larger file is refused instead of filling the memory.
inline constexpr std::size_t kMaxSize = std::size_t{64} << 20;

/// A file as a folder lists it.
struct Listed {
    std::string name;
    std::int64_t written = 0;  // its modification time, in nanoseconds since 1970
};

/// True for a regular file, or a link to one.
bool Exists(const std::string& path);
/// Throws `Error`.
std::string Read(const std::string& path);
/// At most the first `most` bytes, of a file of any size. Throws `Error`.
std::string ReadStart(const std::string& path, std::size_t most);
/// Creates the file and its folders, or replaces it in one step: whatever goes wrong, even a power cut,
/// `path` holds either all of the old bytes or all of the new. A file that its owner may not write is left
/// alone, and one that is a link stays a link: the file that it leads to is replaced, keeping its
/// permissions. Gives up within about two seconds, when another program holds the folder or something
/// other than a file lies where the bytes are staged. Gives the `Stamp` of the new file. Throws `Error`.
std::string Replace(const std::string& path, std::string_view bytes);
/// True when the file is gone, or never was there.
bool Remove(const std::string& path);
/// The names of the files directly in `folder`, in the system's order; none when it cannot be read.
std::vector<std::string> List(const std::string& folder);
/// The same for the files whose names end with `suffix`. No other entry is looked at, so a folder full of
/// other things costs little more than its reading.
std::vector<Listed> ListEnding(const std::string& folder, std::string_view suffix);
/// Only the names of the entries whose names end with `suffix`, files or not: the quickest look at a folder.
std::vector<std::string> NamesEnding(const std::string& folder, std::string_view suffix);
/// When the file or folder was last changed, in nanoseconds since 1970; 0 for none.
std::int64_t WrittenAt(const std::string& path);
/// Differs after the file was changed or replaced: the key for a cache of its content. Empty for no file.
std::string Stamp(const std::string& path);

}  // namespace Marrowvale::Files
