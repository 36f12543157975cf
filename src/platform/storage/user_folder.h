#pragma once

#include <string>
#include <string_view>

namespace Marrowvale {

/// Where saves and preferences live between runs. The folder is created by the first write.
namespace UserFolder {

/// "marrowvale" in the XDG data folder, unless another was set. Always absolute, and empty when there is no
/// such folder: when neither HOME nor the system's record of the user names an absolute home.
std::string Path();
/// A relative path is taken from the current folder, once. An empty path restores the default.
void SetPath(std::string path);
/// Empty when `Path` is.
std::string PathOf(std::string_view file_name);
/// Whether a save could be written there: `Path` is a folder that this user may write, or the nearest folder
/// above it that there is may be written, so that it can be made. False when `Path` is empty.
bool IsWritable();

}  // namespace UserFolder

/// A new, empty user folder for as long as this lives; it is deleted afterwards.
class TemporaryUserFolder {
public:
    TemporaryUserFolder();
    TemporaryUserFolder(const TemporaryUserFolder&) = delete;
    TemporaryUserFolder& operator=(const TemporaryUserFolder&) = delete;
    ~TemporaryUserFolder();

private:
    std::string path;
    std::string previous;
};

}  // namespace Marrowvale
