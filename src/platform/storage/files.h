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
    /// When this machine saw it written, in nanoseconds since 1970: its modification time, or the last change
    /// of its entry where that is earlier, as when a copy kept the time of a clock that ran ahead.
    std::int64_t written = 0;
};

/// The start of a file.
struct Start {
    std::string bytes;
    std::size_t file_size = 0;  // of the whole, when it was read
};

/// True for a regular file, or a link to one.
bool Exists(const std::string& path);
/// Throws `Error`.
std::string Read(const std::string& path);
/// At most the first `most` bytes, of a file of any size. Throws `Error`.
Start ReadStart(const std::string& path, std::size_t most);
/// Creates the file and its folders, or replaces it in one step: whatever goes wrong, even a power cut,
/// `path` holds either all of the old bytes or all of the new. A file that its owner may not write is left
/// alone, and one that is a link stays a link: the file that it leads to is replaced, keeping its
/// permissions. A pipe, a device or a folder there, or where the link leads, is refused. Gives up within
/// about two seconds, when another program holds the folder or something other than a file lies where the
/// bytes are staged. Gives the `Stamp` of the new file. Throws `Error`.
std::string Replace(const std::string& path, std::string_view bytes);
/// True when the file is gone, or never was there.
bool Remove(const std::string& path);
/// The files directly in `folder` whose names end with `suffix`, links to files among them, in the system's
/// order; none when it cannot be read. No other entry is looked at, so a folder full of other things costs
/// little more than its reading.
std::vector<Listed> ListEnding(const std::string& folder, std::string_view suffix);
/// Differs after the file was changed or replaced: the key for a cache of its content. Empty for no file.
std::string Stamp(const std::string& path);

/// Tells whether what `ListEnding` gives for a folder may have changed since the last look, far more cheaply
/// than listing it again.
class FolderWatch {
public:
    explicit FolderWatch(std::string suffix) : suffix(std::move(suffix)) {}

    /// True at the first look at `folder`, and whenever an entry of those names may have come, gone or been
    /// replaced since the last look.
    bool Changed(const std::string& folder);

private:
    std::string suffix;
    std::string watched;    // the folder
    std::string stamp;      // of the folder at the last look
    std::size_t names = 0;  // a sum of the names of its entries then
    bool settled = false;   // whether nothing could have changed it unseen since
};

}  // namespace Marrowvale::Files
