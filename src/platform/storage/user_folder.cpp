#include "platform/storage/user_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Marrowvale {
namespace {

std::string chosen_path;

bool IsAbsolute(const char* path) {
    return path && *path == '/';
}

/// HOME, unless it is unset or relative; then the system's record of the user. Empty when neither tells.
std::string Home() {
    if (const char* home = std::getenv("HOME"); IsAbsolute(home)) return home;
    const passwd* user = getpwuid(getuid());
    return user && IsAbsolute(user->pw_dir) ? user->pw_dir : std::string();
}

// A relative folder would follow the game from wherever it is started, and the saves would seem lost.
std::string DataHome() {
    // The XDG rules ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); IsAbsolute(data)) return data;
    const std::string home = Home();
    return home.empty() ? home : home + "/.local/share";
}

}  // namespace

std::string UserFolder::Path() {
    if (!chosen_path.empty()) return chosen_path;
    const std::string data = DataHome();
    return data.empty() ? data : data + "/marrowvale";
}

void UserFolder::SetPath(std::string path) {
    std::error_code error;
    chosen_path = path.empty() ? path : std::filesystem::absolute(path, error).lexically_normal().string();
    if (error) chosen_path = std::move(path);
}

std::string UserFolder::PathOf(std::string_view file_name) {
    std::string folder = Path();
    return folder.empty() ? folder : folder.append("/").append(file_name);
}

bool UserFolder::IsWritable() {
    std::filesystem::path folder = Path();
    if (folder.empty()) return false;
    std::error_code error;
    while (!std::filesystem::exists(folder, error) && folder.has_relative_path())
        folder = folder.parent_path();
    return std::filesystem::is_directory(folder, error) && access(folder.c_str(), W_OK | X_OK) == 0;
}

TemporaryUserFolder::TemporaryUserFolder()
    : path(std::filesystem::temp_directory_path() / "marrowvale-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
    previous = std::exchange(chosen_path, path);
}

TemporaryUserFolder::~TemporaryUserFolder() {
    chosen_path = std::move(previous);
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Marrowvale
