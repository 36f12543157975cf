/*
 * Checks that long log lines and cut texts end between characters, counted in bytes or in
 * characters, also when the bytes are not valid UTF-8.
 */
#include "platform/base/log.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/base/text.h"

namespace Marrowvale {
namespace {

using testing::ElementsAre;

TEST(Log, ALineIsCutWhereACharacterEndsAndSaysHowMuchWasLeftOut) {
    std::string name;
    for (int i = 0; i < 100'000; ++i) name += "萨";
    std::vector<std::string> heard;
    // The sink writes to a local vector, so the previous one is put back before the test ends.
    const Log::Sink previous =
        Log::Redirect([&](Log::Level, std::string_view line) { heard.emplace_back(line); });
    Log::Message("fix" + name);
    Log::Error(std::string(std::size_t{10} << 20, 'x'));
    Log::Warning("work Salim");
    Log::Redirect(previous);

    // "fix" and 340 characters of three bytes take 1023 bytes, and the next would end past the cut.
    std::string kept = "fix";
    for (int i = 0; i < 340; ++i) kept += "萨";
    // The limit is 1024 bytes, so ten mebibytes leave out 10485760 - 1024 = 10484736.
    EXPECT_THAT(heard,
                ElementsAre(kept + " … (" + std::to_string(3 * 100'000 + 3 - kept.size()) + " more bytes)",
                            std::string(Log::kLongestLine, 'x') + " … (10484736 more bytes)", "work Salim"));
}

TEST(Log, TextsAreCutOnlyBetweenCharactersWhateverTheBytes) {
    const std::string stray(10, '\x80');
    // Each stray byte counts as a character, and so does an unfinished sequence. The literal
    // before "b" is split because b is a hex digit and would join the escape.
    const std::tuple<std::string, std::size_t, std::string> by_characters[] = {
        {"abc", 2, "ab"},
        {"萨利姆", 2, "萨利"},
        {"a" + stray + "b", 3, "a\x80\x80"},
        {"\xE8\x90"
         "b",
         1, "\xE8\x90"},
        {"", 5, ""},
    };
    for (const auto& [text, most, kept] : by_characters) EXPECT_EQ(FirstCharacters(text, most), kept) << text;

    // Each of these characters takes three bytes, so a limit of 4 leaves room for one.
    const std::tuple<std::string, std::size_t, std::string> by_bytes[] = {
        {"萨利姆", 4, "萨"},
        {"萨利姆", 6, "萨利"},
        {"ab", 5, "ab"},
        {stray, 4, stray.substr(0, 4)},
    };
    for (const auto& [text, most, kept] : by_bytes) EXPECT_EQ(FirstBytes(text, most), kept) << text;
}

}  // namespace
}  // namespace Marrowvale
