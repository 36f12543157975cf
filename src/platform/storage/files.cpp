#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

namespace Marrowvale::Files {
namespace {

// One name for every write: a file left by a crash is reused, and no target's name is too long to stage.
constexpr const char* kStagingName = ".partial";
constexpr mode_t kFileMode = 0666;
constexpr mode_t kPermissions = 07777;
constexpr int kMostLinks = 40;  // as many as the system itself follows
// Another copy of the game holds the folder only while it writes one file. Whoever holds it longer has
// hung, and the save gives up rather than the game.
constexpr auto kLongestWait = std::chrono::seconds(2);
constexpr auto kRetryEvery = std::chrono::milliseconds(10);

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

std::string StampOf(const struct stat& status) {
    return fmt::format("{}:{} {} {}.{}", status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                       status.st_mtim.tv_nsec);
}

bool IsSameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

/// Where the bytes for `path` belong: the end of the chain of links that it may be, which need not exist.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    for (int hops = 0;; ++hops) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
        if (hops == kMostLinks) Fail("follow", path, ELOOP);
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(path, error);
        if (error) Fail("follow", path, error.value());
        path = path.parent_path() / target;  // an absolute target replaces the whole
    }
}

/// Two running games take turns with the staging file. A folder that takes no locks is written without.
void LockFolder(const OpenFile& folder, const std::string& path) {
    const auto give_up = std::chrono::steady_clock::now() + kLongestWait;
    while (flock(folder.descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) return;
        if (std::chrono::steady_clock::now() >= give_up)
            throw Error(fmt::format("cannot write {}: another program holds its folder", path));
        std::this_thread::sleep_for(kRetryEvery);
    }
}

[[noreturn]] void FailNotAFile(const std::string& path) {
    throw Error(fmt::format("cannot write {}: something other than a file is there", path));
}

/// A pipe or a device at the staging name would hold the game up or swallow the save, and a folder or a
/// link cannot take its place.
void RefuseOtherThanFile(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) FailNotAFile(path);
}

/// Gives the file as it then stands. `replaced` lends its permissions.
struct stat WriteAndSync(const std::string& path, std::string_view bytes, const struct stat* replaced) {
    // Whatever took the name since it was looked at neither blocks the opening nor is written to.
    const OpenFile file(path, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    struct stat status {};
    if (fstat(file.descriptor, &status) != 0) Fail("write", path);
    if (!S_ISREG(status.st_mode)) FailNotAFile(path);
    const int flags = fcntl(file.descriptor, F_GETFL);
    if (flags < 0 || fcntl(file.descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        ftruncate(file.descriptor, 0) != 0)
        Fail("write", path);
    while (!bytes.empty()) {
        const ssize_t written = write(file.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", path);
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (replaced && fchmod(file.descriptor, replaced->st_mode & kPermissions) != 0) Fail("write", path);
    if (fsync(file.descriptor) != 0 || fstat(file.descriptor, &status) != 0) Fail("write", path);
    return status;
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

std::string Replace(const std::string& path, std::string_view bytes) {
    if (bytes.size() > kMaxSize) Fail("write", path, EFBIG);
    if (path.empty()) Fail("write", "a file of no name", ENOENT);
    std::error_code error;
    const std::filesystem::path named_in = (std::filesystem::path(".") / path).parent_path();
    std::filesystem::create_directories(named_in, error);
    if (error) Fail("create", named_in, error.value());

    // A save that leads elsewhere, into a synced folder say, is staged and replaced there.
    const std::filesystem::path target = FollowLinks(path);
    const std::filesystem::path folder_path = (std::filesystem::path(".") / target).parent_path();
    const OpenFile folder(folder_path, O_RDONLY | O_DIRECTORY);
    LockFolder(folder, path);
    // The new file takes the old one's place without writing into it, so a file that was made read-only
    // would be replaced all the same: the player who did that meant it to stay.
    struct stat old {};
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing && !(old.st_mode & S_IWUSR)) Fail("write", path, EACCES);
    const std::string staged = folder_path / kStagingName;
    RefuseOtherThanFile(staged);
    struct stat written {};
    try {
        written = WriteAndSync(staged, bytes, replacing ? &old : nullptr);
    } catch (const Error&) {
        unlink(staged.c_str());
        throw;
    }
    // What another program may have put in its place is not this game's to move or to remove.
    struct stat now {};
    if (lstat(staged.c_str(), &now) != 0 || !IsSameFile(now, written))
        throw Error(fmt::format("cannot write {}: another program took its staging file", path));
    if (rename(staged.c_str(), target.c_str()) != 0) {
        const int code = errno;
        unlink(staged.c_str());
        Fail("replace", path, code);
    }
    // The new file is in place either way; this only hurries its name onto the disk.
    fsync(folder.descriptor);
    return StampOf(written);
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
    return stat(path.c_str(), &status) == 0 ? StampOf(status) : std::string();
}

}  // namespace Marrowvale::Files
