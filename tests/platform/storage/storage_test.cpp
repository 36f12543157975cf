/*
 * Exercises file replacement, listing and watching, the choice of the user folder and the stored
 * preferences on a real file system. The tests work below UserFolder::Path() and put real
 * obstacles there, such as links, pipes, a full disk or a locked folder. A save that cannot go
 * through has to throw Files::Error and leave what was there as it was. Attempts that might hang
 * run in a forked child with a deadline, and the cases that need a device node or another user run
 * only as root.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/user_folder.h"
#include "support/full_disk.h"
#include "support/scene_fixture.h"

namespace Marrowvale {
namespace {

using Storage = SceneFixture;
using testing::ElementsAre;
using Seconds = std::chrono::duration<double>;

/// Whether `attempt` gives up with `Files::Error`, and how soon. It runs in a process of its own, so that
/// an attempt that hangs is ended too.
testing::AssertionResult GivesUpWithin(Seconds most, const std::function<void()>& attempt) {
    constexpr int kGaveUp = 0;
    constexpr int kWentThrough = 1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        try {
            attempt();
        } catch (const Files::Error&) {
            // Leaves at once, without the exit handlers and buffered output that the child copied
            // from the test process.
            _exit(kGaveUp);
        }
        _exit(kWentThrough);
    }
    int status = 0;
    // Asks without blocking, as waiting for a hung child would hang the test too. With a limit of
    // 0.5 s, a child that gives up after 0.7 s is reported as late, and one still there after 1 s
    // is killed.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - start > most * 2) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return testing::AssertionFailure() << "still waiting after " << (most * 2).count() << " s";
        }
        usleep(1000);
    }
    const Seconds took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != kGaveUp)
        return testing::AssertionFailure() << "it did not give up";
    if (took > most) return testing::AssertionFailure() << "it gave up after " << took.count() << " s";
    return testing::AssertionSuccess() << "it gave up after " << took.count() << " s";
}

TEST_F(Storage, ReplacesAFileWholeOrNotAtAll) {
    // None of these folders exist yet, so the first Replace has to make them.
    const std::string folder = UserFolder::PathOf("not/there/yet");
    const std::string path = folder + "/notes";
    Files::Replace(path, "the old text");
    const std::string stamp = Files::Stamp(path);
    {
        const FullDisk disk(4);
        EXPECT_THROW(Files::Replace(path, "the new text"), Files::Error);
    }
    EXPECT_EQ(Files::Read(path), "the old text");
    EXPECT_EQ(Files::Stamp(path), stamp);
    // An empty ending fits any name, so a single entry means that the failed attempt added no file
    // to the list.
    ASSERT_EQ(Files::ListEnding(folder, "").size(), 1u);
    EXPECT_EQ(Files::ListEnding(folder, "")[0].name, "notes");

    Files::Replace(path, "the new text");
    EXPECT_EQ(Files::Read(path), "the new text");
    EXPECT_NE(Files::Stamp(path), stamp);
    EXPECT_THROW(Files::Replace(path + "/below a file", ""), Files::Error);
    EXPECT_THROW(Files::Read(folder + "/missing"), Files::Error);

    // Made read-only by the player, it stays as it is, though its folder could take a new one.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    // Renaming over a file asks for write permission on the folder alone, so the refusal has to
    // come from the file's own mode.
    EXPECT_THROW(Files::Replace(path, "newer still"), Files::Error);
    EXPECT_EQ(Files::Read(path), "the new text");
}

// The link may lead into another folder, and to a file that is not there yet.
TEST_F(Storage, ReplacesWhatALinkLeadsToAndKeepsTheLink) {
    const std::string synced = UserFolder::PathOf("synced");
    std::filesystem::create_directories(synced);
    const std::string path = UserFolder::PathOf("game.colony");
    // A relative target counts from the folder that holds the link: again.colony leads up to
    // game.colony, and that one down to synced/game.colony, which the first round creates and the
    // second replaces.
    std::filesystem::create_symlink("synced/game.colony", path);
    std::filesystem::create_symlink("../game.colony", synced + "/again.colony");  // back to the first link
    const std::string chained = synced + "/again.colony";

    for (const char* bytes : {"first", "second"}) {
        const std::string stamp = Files::Replace(chained, bytes);
        EXPECT_TRUE(std::filesystem::is_symlink(path));
        EXPECT_TRUE(std::filesystem::is_symlink(chained));
        EXPECT_EQ(Files::Read(synced + "/game.colony"), bytes);
        EXPECT_EQ(Files::Stamp(chained), stamp);
        ASSERT_EQ(chmod((synced + "/game.colony").c_str(), 0600), 0);
    }
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Nothing is staged beside either, or left there.
    const auto names = [](const std::string& folder) {
        std::vector<std::string> found;
        // This iterator leaves out just the entries . and .., so a hidden file left from staging
        // would show as well.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            found.push_back(entry.path().filename());
        return found;
    };
    EXPECT_THAT(names(synced), testing::UnorderedElementsAre("game.colony", "again.colony"));
    EXPECT_THAT(names(UserFolder::Path()), testing::UnorderedElementsAre("game.colony", "synced"));

    // A link to itself has no end to find, and must fail instead of being followed for ever.
    std::filesystem::create_symlink("loop.colony", UserFolder::PathOf("loop.colony"));
    EXPECT_THROW(Files::Replace(UserFolder::PathOf("loop.colony"), "x"), Files::Error);
}

// Written through, a link to a device would put a file in the device's place: neither a player's pipe nor a
// device of the system is a game that a save may take the place of.
TEST_F(Storage, LeavesAnythingButAFileWhereASaveBelongs) {
    const std::string path = UserFolder::PathOf("game.colony");
    const std::string other = UserFolder::PathOf("elsewhere");
    const auto linked = [&] { return symlink("elsewhere", path.c_str()) == 0; };
    // Each entry makes its obstacle only when called, since they share the same two names, and
    // returns whether that worked; otherwise a failed setup could be mistaken for a fault in
    // Replace.
    std::vector<std::pair<const char*, std::function<bool()>>> kinds{
        {"a pipe", [&] { return mkfifo(path.c_str(), 0600) == 0; }},
        {"a link to a pipe", [&] { return mkfifo(other.c_str(), 0600) == 0 && linked(); }},
        {"a link to a folder", [&] { return mkdir(other.c_str(), 0700) == 0 && linked(); }},
    };
    if (geteuid() == 0) {
        kinds.emplace_back("a link to a device", [&] {
            return mknod(other.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0 && linked();
        });
    }
    for (const auto& [what, put] : kinds) {
        ASSERT_TRUE(put()) << what;
        const auto kind = std::filesystem::status(path).type();
        EXPECT_THROW(Files::Replace(path, "a game"), Files::Error) << what;
        EXPECT_EQ(std::filesystem::status(path).type(), kind) << what << " is left as it was";
        std::filesystem::remove(path);
        std::filesystem::remove(other);
    }
}

TEST_F(Storage, GivesUpSoonOnAnythingButAFileWhereItStagesAndOnAHeldFolder) {
    const std::string path = UserFolder::PathOf("game.colony");
    Files::Replace(path, "the old text");
    // The name under which Replace stages its bytes beside the file. The obstacles below have to
    // sit exactly there to be in its way.
    const std::string staged = UserFolder::PathOf(".partial");
    constexpr Seconds kSoon{0.5};
    const auto replace = [&] { Files::Replace(path, "the new text"); };

    const std::string pipe = UserFolder::PathOf("pipe");
    // Opening a pipe to write blocks while nobody reads it, and goes through once somebody does,
    // so both cases are tried. The non-blocking read end opens without a writer; -1 stands for
    // none.
    int reader = -1;
    std::vector<std::pair<const char*, std::function<bool()>>> intruders{
        {"a pipe", [&] { return mkfifo(staged.c_str(), 0600) == 0; }},
        {"a pipe that is read",
         [&] {
             return mkfifo(staged.c_str(), 0600) == 0 &&
                    (reader = open(staged.c_str(), O_RDONLY | O_NONBLOCK)) >= 0;
         }},
        {"a folder", [&] { return mkdir(staged.c_str(), 0700) == 0; }},
        {"a link to a pipe",
         [&] { return mkfifo(pipe.c_str(), 0600) == 0 && symlink(pipe.c_str(), staged.c_str()) == 0; }},
    };
    if (geteuid() == 0) {
        intruders.emplace_back("a device that takes anything",
                               [&] { return mknod(staged.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; });
    }
    for (const auto& [what, put] : intruders) {
        ASSERT_TRUE(put()) << what;
        // Unlike status, this looks at the link itself, which has to survive too.
        const auto kind = std::filesystem::symlink_status(staged).type();
        EXPECT_TRUE(GivesUpWithin(kSoon, replace)) << what;
        EXPECT_EQ(Files::Read(path), "the old text") << what;
        EXPECT_EQ(std::filesystem::symlink_status(staged).type(), kind) << what << " is left as it was";
        if (reader >= 0) close(std::exchange(reader, -1));
        std::filesystem::remove(staged);
        std::filesystem::remove(pipe);
    }

    // Another program that holds the folder's lock for longer than a save takes.
    const int folder = open(UserFolder::Path().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    // The limit is longer than `kSoon`, which leaves Replace time to wait for a lock that is soon
    // let go.
    EXPECT_TRUE(GivesUpWithin(Seconds(2.5), replace));
    EXPECT_EQ(Files::Read(path), "the old text");
    close(folder);
    replace();
    EXPECT_EQ(Files::Read(path), "the new text");
}

TEST_F(Storage, ReadsTheStartOfAFileOfAnySizeAndListsByEnding) {
    const std::string path = UserFolder::PathOf("big.colony");
    Files::Replace(path, "xxxxxxx");
    std::filesystem::resize_file(path, Files::kMaxSize + 10);
    EXPECT_THROW(Files::Read(path), Files::Error);
    EXPECT_EQ(Files::ReadStart(path, 5).bytes, "xxxxx");
    EXPECT_EQ(Files::ReadStart(path, 5).file_size, Files::kMaxSize + 10);
    Files::Replace(UserFolder::PathOf("small.colony"), "ab");
    EXPECT_EQ(Files::ReadStart(UserFolder::PathOf("small.colony"), 5).bytes, "ab");
    Files::Replace(UserFolder::PathOf("other.txt"), "");
    // Has the right ending but is a folder, so it must not be listed.
    std::filesystem::create_directory(UserFolder::PathOf("folder.colony"));

    // A copy that kept the time of a clock two days ahead counts as written when it came.
    const auto now = [] {
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(1);
    };
    const std::int64_t before = now();
    const timespec ahead{time(nullptr) + 2 * 24 * 3600, 0};
    const timespec times[2]{ahead, ahead};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    std::vector<std::string> names;
    for (const Files::Listed& file : Files::ListEnding(UserFolder::Path(), ".colony")) {
        names.push_back(file.name);
        // `written` is in nanoseconds, so this is a minute's grace for the files written before
        // `before` was taken. A time two days ahead would fail the next check.
        EXPECT_GT(file.written, before - 60'000'000'000) << file.name;
        EXPECT_LE(file.written, now()) << file.name;
    }
    EXPECT_THAT(names, testing::UnorderedElementsAre("big.colony", "small.colony"));
}

// A name that comes within the clock's tick of the change before leaves the folder's stamp as it was.
TEST_F(Storage, AWatchedFolderTellsOfEveryNameThatComesOrGoes) {
    const std::string folder = UserFolder::Path();
    Files::FolderWatch watch(".colony");
    Files::Replace(UserFolder::PathOf("a.colony"), "");
    EXPECT_TRUE(watch.Changed(folder));
    // Asking also records what was seen, so a second question with no change in between answers
    // no.
    EXPECT_FALSE(watch.Changed(folder));

    struct stat before {};
    ASSERT_EQ(stat(folder.c_str(), &before), 0);
    const std::string stamp = Files::Stamp(folder);
    ASSERT_EQ(rename(UserFolder::PathOf("a.colony").c_str(), UserFolder::PathOf("b.colony").c_str()), 0);
    // The rename moved the folder's time on, so it is put back afterwards to imitate a change
    // within one tick. The number of names is the same too; only a look at the names themselves
    // can tell a from b.
    const timespec times[2]{before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, folder.c_str(), times, 0), 0);
    ASSERT_EQ(Files::Stamp(folder), stamp);
    EXPECT_TRUE(watch.Changed(folder));
    EXPECT_FALSE(watch.Changed(folder));

    const std::string other = UserFolder::PathOf("elsewhere");
    std::filesystem::create_directory(other);
    EXPECT_TRUE(watch.Changed(other));
}

/// Sets or, given null, unsets a variable of the environment for as long as it lives.
class Variable {
public:
    Variable(const char* name, const char* value) : name(name) {
        // Copies the old value before setenv, which may invalidate the pointer from getenv.
        if (const char* was = std::getenv(name)) before = was;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;
    ~Variable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    const char* name;
    // Empty when the variable was unset, which differs from set to an empty text.
    std::optional<std::string> before;
};

// Saves under the current folder would be lost to a game started from another.
TEST_F(Storage, TheUserFolderIsAbsoluteOrThereIsNone) {
    const std::string chosen = UserFolder::Path();
    // An empty path drops the chosen folder, so that the environment decides.
    UserFolder::SetPath("");
    const std::string home = getpwuid(getuid())->pw_dir;
    // Null means unset. An absolute data folder wins; a relative or empty one passes the choice on
    // to HOME, and a HOME that is no absolute path passes it to the user database.
    const struct {
        const char* data;
        const char* home;
        std::string expected;
    } cases[]{
        {nullptr, "/home/amir", "/home/amir/.local/share/marrowvale"},
        {"/srv/data", "/home/amir", "/srv/data/marrowvale"},
        {"data", "/home/amir", "/home/amir/.local/share/marrowvale"},
        {nullptr, nullptr, home + "/.local/share/marrowvale"},
        {nullptr, "", home + "/.local/share/marrowvale"},
        {"", "amir", home + "/.local/share/marrowvale"},
    };
    for (const auto& [data, given_home, expected] : cases) {
        const Variable xdg("XDG_DATA_HOME", data);
        const Variable home_variable("HOME", given_home);
        EXPECT_EQ(UserFolder::Path(), expected)
            << (data ? data : "-") << " " << (given_home ? given_home : "-");
    }

    // One that is named on the command line is taken from where the game was started.
    const std::filesystem::path here = std::filesystem::current_path();
    UserFolder::SetPath("saves");
    EXPECT_EQ(UserFolder::Path(), (here / "saves").string());
    UserFolder::SetPath(chosen);

    // A user whom the system does not know, and whose HOME is relative, has no folder for saves at all.
    if (geteuid() != 0) GTEST_SKIP() << "only root can be another user";
    ASSERT_EQ(chmod(chosen.c_str(), 0777), 0);  // so that nothing but the game's rule keeps it empty
    // Giving up root cannot be undone, so it happens in a child.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kStranger = 0x7ff0'0000;
        // The child enters the folder while it is still root. From there a relative path that was
        // used by mistake would leave something in the current folder, which is_empty finds.
        const bool unknown = chdir(chosen.c_str()) == 0 && setuid(kStranger) == 0 && !getpwuid(kStranger);
        UserFolder::SetPath("");
        setenv("HOME", "amir", 1);
        unsetenv("XDG_DATA_HOME");
        const bool refused = !Preferences::SetString("last", "mine") && UserFolder::Path().empty();
        _exit(unknown && refused && std::filesystem::is_empty(".") ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS);
}

TEST_F(Storage, PreferencesKeepAnyTextAndCountAsEmptyWhenDamaged) {
    // Quote, backslash, line break and letters beyond ASCII would each be at risk in a text file
    // stored as written.
    const std::string awkward = "a \"b\"\\\n商队";
    Preferences::SetString("first", awkward);
    Preferences::SetString("second", "2");
    EXPECT_EQ(Preferences::GetString("first"), awkward);
    EXPECT_EQ(Preferences::GetString("third"), "");

    const std::string path = UserFolder::PathOf("preferences.txt");
    const std::string whole = Files::Read(path);
    // One text is cut short by two bytes, the other has junk before its intact content. Neither is
    // salvaged in part: `first` reads as empty both times.
    for (const std::string& damaged : {whole.substr(0, whole.size() - 2), "\xff junk" + whole}) {
        Files::Replace(path, damaged);
        EXPECT_EQ(Preferences::GetString("first"), "");
    }
    EXPECT_TRUE(Preferences::SetString("first", "again"));
    EXPECT_EQ(Preferences::GetString("first"), "again");
}

}  // namespace
}  // namespace Marrowvale
