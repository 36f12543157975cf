/*
 * Feeds made-up argument lists to ParseOptions and checks the status it returns, the text it sends
 * to the error stream and the options it fills in. Parse builds the argc and argv form from a list
 * of strings and hands back an Outcome, with the error text split after its first line. The
 * refusal tests walk tables of bad arguments and give each row a fresh Options. The last test
 * reads the filled Options back, so it covers the path where nothing is refused.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Marrowvale {
namespace {

// An empty status means that the arguments were accepted and the program may go on. A value is the
// code to end with: 2 after a refusal, 0 after --help or --version.
struct Outcome {
    std::optional<int> status;
    std::string said;  // the first line of what went to the error stream
    // Everything after the first newline; for a refusal this holds the list of flags.
    std::string rest;
};

// Takes args by value because the program's name is put in front of them, where ParseOptions
// expects argv[0]. What goes to the ordinary output stream is captured and dropped, so a test sees
// only the status and the error text.
Outcome Parse(std::vector<std::string> args, Options& options) {
    args.insert(args.begin(), "marrowvale");
    std::vector<const char*> argv;
    // The pointers lead into the strings of args, so args must not change or grow after this loop;
    // that is why the name is inserted before it.
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out;
    std::ostringstream err;
    // Only status is set here. The two strings stay empty until the error text is read, which has
    // to wait until ParseOptions has written it.
    Outcome outcome{ParseOptions(static_cast<int>(argv.size()), argv.data(), options, out, err)};
    std::istringstream lines(err.str());
    // getline takes the first line without its newline and leaves the stream at the second, where
    // the iterators below go on. If nothing was written, both strings stay empty.
    std::getline(lines, outcome.said);
    outcome.rest.assign(std::istreambuf_iterator<char>(lines), {});
    return outcome;
}

TEST(CommandLine, ARefusalNamesTheFlagAndSaysWhatItTakes) {
    // Far too many digits for any integer type, so this row tests overflow rather than spelling.
    // The message then names the upper limit as well, and quotes only the start of the number,
    // with an ellipsis.
    const std::string many_digits(400, '9');
    // The wording depends on what went wrong. A missing or empty value ends the sentence early,
    // while a wrong one is quoted after "not". In the row with --lang en, --frames takes "--lang"
    // as its value instead of leaving it to be read as a flag. The escape byte in "e\x1b[2Jn"
    // comes back as a question mark, so a quoted value cannot send control codes to the terminal.
    const struct {
        std::vector<std::string> args;
        std::string said;
    } refused[] = {
        {{"--frames", "0"}, R"(--frames takes a whole number of at least 1, not "0".)"},
        {{"--frames", "-3"}, R"(--frames takes a whole number of at least 1, not "-3".)"},
        {{"--frames", "0x10"}, R"(--frames takes a whole number of at least 1, not "0x10".)"},
        {{"--frames", "1e3"}, R"(--frames takes a whole number of at least 1, not "1e3".)"},
        {{"--frames=1.5"}, R"(--frames takes a whole number of at least 1, not "1.5".)"},
        {{"--frames", " 7"}, R"(--frames takes a whole number of at least 1, not " 7".)"},
        {{"--frames", many_digits},
         R"(--frames takes a whole number from 1 to 2147483647, not "9999999999999999999999999999999999999999…".)"},
        {{"--frames"}, "--frames takes a whole number of at least 1."},
        {{"--frames", "--lang", "en"}, R"(--frames takes a whole number of at least 1, not "--lang".)"},
        {{"--net-port", "1.5"}, R"(--net-port takes a whole number from 1 to 65535, not "1.5".)"},
        {{"--net-port", "0"}, R"(--net-port takes a whole number from 1 to 65535, not "0".)"},
        {{"--net-port", "65536"}, R"(--net-port takes a whole number from 1 to 65535, not "65536".)"},
        {{"--net-port", "0x10"}, R"(--net-port takes a whole number from 1 to 65535, not "0x10".)"},
        {{"--lang", "fr"}, R"(--lang takes en or zh, not "fr".)"},
        {{"--lang", "e\x1b[2Jn"}, R"(--lang takes en or zh, not "e?[2Jn".)"},
        {{"--windowed", "10x10"},
         R"(--windowed takes a size from 640x360 to 8192x8192, such as 1280x720, not "10x10".)"},
        {{"--windowed=800x600x2"},
         R"(--windowed takes a size from 640x360 to 8192x8192, such as 1280x720, not "800x600x2".)"},
        {{"--windowed", "0x500x400"},
         R"(--windowed takes a size from 640x360 to 8192x8192, such as 1280x720, not "0x500x400".)"},
        {{"--user-dir="}, "--user-dir takes a folder."},
        {{"--net-address", ""}, "--net-address takes a host name or address."},
        {{"--net-address", "  "}, R"(--net-address takes a host name or address, not "  ".)"},
        {{"--net-address", "my host"}, R"(--net-address takes a host name or address, not "my host".)"},
        {{"--user-dir", " "}, R"(--user-dir takes a folder, not " ".)"},
        {{"--user-dir", "/dev/null"}, R"(--user-dir takes a folder, not "/dev/null".)"},
        {{"--user-dir", "/dev/null/saves"}, R"(--user-dir takes a folder, not "/dev/null/saves".)"},
        // Each value of a flag given twice, not only the one that counts.
        {{"--frames", "0x10", "--frames", "5"},
         R"(--frames takes a whole number of at least 1, not "0x10".)"},
        {{"--fast"}, "The following argument was not expected: --fast"},
    };
    // Options is made anew for each row, so a value stored by one row cannot affect the next.
    for (const auto& [args, said] : refused) {
        Options options;
        const Outcome outcome = Parse(args, options);
        EXPECT_EQ(outcome.status, 2) << args.front();
        EXPECT_EQ(outcome.said, "marrowvale: " + said);
        EXPECT_THAT(outcome.rest, testing::HasSubstr("--frames N")) << "the flags follow";
    }
}

TEST(CommandLine, RefusesASceneThatThereIsNotAndNamesThoseThatThereAre) {
    const struct {
        std::vector<std::string> args;
        // Only the last name and the end of the sentence are compared. New scenes may join the
        // list without changing this test, as long as StartGame stays last and Colony_Bagdad is
        // followed by another name.
        std::string ending;
    } refused[] = {
        {{"--scene", "Nowhere"}, R"(StartGame), not "Nowhere".)"},
        {{"--scene", " "}, R"(StartGame), not " ".)"},
        {{"--scene"}, "StartGame)."},
    };
    for (const auto& [args, ending] : refused) {
        Options options;
        const Outcome outcome = Parse(args, options);
        EXPECT_EQ(outcome.status, 2);
        EXPECT_THAT(outcome.said, testing::StartsWith("marrowvale: --scene takes the name of a scene ("));
        EXPECT_THAT(outcome.said, testing::HasSubstr("Colony_Bagdad, "));
        EXPECT_THAT(outcome.said, testing::EndsWith(ending));
    }
}

TEST(CommandLine, TakesWhatItSaysAndTheLastOfAFlagGivenTwice) {
    Options options;
    // "0012" must be read as decimal 12, not as octal 10, and must win over the earlier 3. 65535
    // is the highest port that is accepted.
    const Outcome outcome = Parse({"--frames", "3", "--frames", "0012", "--net-port", "65535", "--windowed",
                                   "1280x720", "--lang", "zh", "--scene", "Colony_Bagdad"},
                                  options);
    EXPECT_EQ(outcome.status, std::nullopt) << outcome.said;
    EXPECT_EQ(options.frames, 12);
    EXPECT_EQ(options.net.port, 65535);
    // An ASSERT, because the next lines dereference window_size and must not run when it is empty.
    ASSERT_TRUE(options.window_size);
    EXPECT_EQ(options.window_size->width, 1280);
    EXPECT_EQ(options.window_size->height, 720);
    EXPECT_EQ(options.language, "zh");
    EXPECT_EQ(options.scene, "Colony_Bagdad");

    // Both flags end the run without an error, so the status is 0 rather than empty.
    EXPECT_EQ(Parse({"--help"}, options).status, 0);
    EXPECT_EQ(Parse({"--version"}, options).status, 0);
}

}  // namespace
}  // namespace Marrowvale
