#include "platform/storage/user_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

namespace Marrowvale {
namespace {

std::string chosen_path;

std::string DataHome() {
    // The XDG rules ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return data;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share";
}

}  // namespace

std::string UserFolder::Path() {
    return chosen_path.empty() ? DataHome() + "/marrowvale" : chosen_path;
}

void UserFolder::SetPath(std::string path) {
    chosen_path = std::move(path);
}

std::string UserFolder::PathOf(std::string_view file_name) {
    return Path().append("/").append(file_name);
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
