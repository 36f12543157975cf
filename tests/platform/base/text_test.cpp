/*
 * Checks cuts to a number of characters, with and without an ellipsis.
 */
#include "platform/base/text.h"

#include <gtest/gtest.h>

namespace Marrowvale {
namespace {

TEST(TextCut, ACutNeverSplitsACharacterAndAnElisionSaysSo) {
    const std::string broken = std::string(1 << 20, '\x80');  // no character at all, and long
    const std::pair<std::string_view, std::string_view> cuts[] = {
        {"oasis", "oas"}, {"绿洲之城", "绿洲之"}, {"a绿b", "a绿b"}, {broken, "\x80\x80\x80"}};
    for (const auto& [text, cut] : cuts) EXPECT_EQ(FirstCharacters(text, 3), cut) << text.substr(0, 8);

    EXPECT_EQ(Elide("damascus", 8), "damascus");
    // The ellipsis counts towards the limit: seven letters and the mark make eight. A limit of 0
    // leaves no room even for the mark.
    EXPECT_EQ(Elide("damascus day2", 8), "damascu…");
    EXPECT_EQ(Elide("大马士革第二天", 5), "大马士革…");
    EXPECT_EQ(Elide("oasis", 0), "");
}

}  // namespace
}  // namespace Marrowvale
