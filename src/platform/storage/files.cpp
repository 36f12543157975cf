#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Marrowvale::Files {
namespace {

// One name for every write: a file left by a crash is reused, and no target's name is too long to stage.
constexpr const char* kStagingName = ".partial";
constexpr mode_t kFileMode = 0666;

[[noreturn]] void Fail(std::string_view action, const std::string& path, int code = errno) {
    throw Error(fmt::format("cannot {} {}: {}", action, path, std::strerror(code)));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : descriptor(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {
        if (descriptor < 0) Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    const int descriptor;
};

void WriteAndSync(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    while (!bytes.empty()) {
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (fsync(file.descriptor) != 0) Fail("write", path);
}

/// A file longer than `most` is refused when `whole` is asked for, and otherwise cut.
std::string ReadUpTo(const std::string& path, std::size_t most, bool whole) {
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0) Fail("read", path);
    const auto size = static_cast<std::size_t>(status.st_size);
    if (whole && size > most) Fail("read", path, EFBIG);

    std::string bytes(std::min(size, most), '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = read(file.descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count == 0) bytes.resize(filled);
        if (count > 0) filled += static_cast<std::size_t>(count);
    }
    return bytes;
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string Read(const std::string& path) {
    return ReadUpTo(path, kMaxSize, true);
}

std::string ReadStart(const std::string& path, std::size_t most) {
    return ReadUpTo(path, most, false);
}

void Replace(const std::string& path, std::string_view bytes) {
    if (bytes.size() > kMaxSize) Fail("write", path, EFBIG);
    const std::filesystem::path folder_path = (std::filesystem::path(".") / path).parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder_path, error);
    if (error) Fail("create", folder_path, error.value());

    const OpenFile folder(folder_path, O_RDONLY | O_DIRECTORY);
    flock(folder.descriptor, LOCK_EX);  // two running games take turns with the staging file
    // The new file takes the old one's place without writing into it, so a file that was made read-only
    // would be replaced all the same: the player who did that meant it to stay.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !(status.st_mode & S_IWUSR)) Fail("write", path, EACCES);
    const std::string staged = folder_path / kStagingName;
    try {
        WriteAndSync(staged, bytes);
        if (rename(staged.c_str(), path.c_str()) != 0) Fail("replace", path);
    } catch (const Error&) {
        unlink(staged.c_str());
        throw;
    }
    // The new file is in place either way; this only hurries its name onto the disk.
    fsync(folder.descriptor);
}

bool Remove(const std::string& path) {
    return unlink(path.c_str()) == 0 || errno == ENOENT;
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (Exists(entry->path())) names.push_back(entry->path().filename());
    }
    return names;
}

std::vector<Listed> ListEnding(const std::string& folder, std::string_view suffix) {
    std::vector<Listed> found;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename();
        struct stat status {};
        if (!name.ends_with(suffix) || stat(entry->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        found.push_back(
            {std::move(name), status.st_mtim.tv_sec * std::int64_t{1'000'000'000} + status.st_mtim.tv_nsec});
    }
    return found;
}

std::vector<std::string> NamesEnding(const std::string& folder, std::string_view suffix) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::string name = entry->path().filename();
        if (name.ends_with(suffix)) names.push_back(std::move(name));
    }
    return names;
}

std::int64_t WrittenAt(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return 0;
    return status.st_mtim.tv_sec * std::int64_t{1'000'000'000} + status.st_mtim.tv_nsec;
}

std::string Stamp(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return {};
    return fmt::format("{} {} {}.{}", status.st_ino, status.st_size, status.st_mtim.tv_sec,
                       status.st_mtim.tv_nsec);
}

}  // namespace Marrowvale::Files
