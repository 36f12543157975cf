#include "platform/storage/files.h"

#include <dirent.h>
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
Start ReadUpTo(const std::string& path, std::size_t most, bool whole) {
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
    return {std::move(bytes), size};
}

std::int64_t Nanoseconds(const timespec& time) {
    return time.tv_sec * std::int64_t{1'000'000'000} + time.tv_nsec;
}

/// Calls `visit` with the folder's descriptor and the name of each entry directly in it that ends with
/// `suffix`. Nothing when the folder cannot be read.
template <class Visit>
void ForEachEnding(const std::string& folder, std::string_view suffix, Visit visit) {
    DIR* const listing = opendir(folder.c_str());
    if (!listing) return;
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name.ends_with(suffix) && name != "." && name != "..") visit(dirfd(listing), name);
    }
    closedir(listing);
}

/// Whether the folder has changed in none of the clock's last ticks, so that a change from now on shows in
/// its stamp.
bool LiesStill(const std::string& folder) {
    constexpr std::int64_t kTicks = 1'000'000'000;  // far more than any file system's tick
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return true;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::nanoseconds(now).count() - Nanoseconds(status.st_mtim) > kTicks;
}

/// A sum of the names in the folder that end with `suffix`, in any order, which a name that comes or goes
/// changes.
std::size_t SumOfNames(const std::string& folder, std::string_view suffix) {
    constexpr std::size_t kSpread = 0x9e3779b97f4a7c15u;
    std::size_t sum = 0;
    ForEachEnding(folder, suffix, [&](int, std::string_view name) {
        sum += std::hash<std::string_view>()(name) * kSpread + name.size();
    });
    return sum;
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string Read(const std::string& path) {
    return ReadUpTo(path, kMaxSize, true).bytes;
}

Start ReadStart(const std::string& path, std::size_t most) {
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
    // would be replaced all the same: the player who did that meant it to stay. Nor is a pipe, a device or a
    // folder, there or where a link leads, a game's to take the place of.
    struct stat old {};
    const bool replacing = stat(target.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode)) FailNotAFile(path);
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

std::vector<Listed> ListEnding(const std::string& folder, std::string_view suffix) {
    std::vector<Listed> found;
    ForEachEnding(folder, suffix, [&](int descriptor, std::string_view name) {
        struct stat status {};
        const std::string name_text(name);
        if (fstatat(descriptor, name_text.c_str(), &status, 0) == 0 && S_ISREG(status.st_mode)) {
            found.push_back({name_text, std::min(Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim))});
        }
    });
    return found;
}

std::string Stamp(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? StampOf(status) : std::string();
}

bool FolderWatch::Changed(const std::string& folder) {
    // A name that comes or goes changes the folder's stamp, unless it does so within the clock's tick of the
    // change before. So a look soon after a change is followed by another at the names alone, which is
    // quicker than a listing; once the folder has lain still, an unchanged stamp means unchanged names.
    std::string now = Stamp(folder);
    bool changed = folder != watched || now != stamp;
    if (!changed && !settled) {
        changed = SumOfNames(folder, suffix) != names;
        settled = !changed && LiesStill(folder);
    }
    if (changed) {
        watched = folder;
        stamp = std::move(now);
        names = SumOfNames(folder, suffix);
        settled = LiesStill(folder);
    }
    return changed;
}

}  // namespace Marrowvale::Files
