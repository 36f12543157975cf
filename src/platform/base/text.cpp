#include "platform/base/text.h"

#include <algorithm>
#include <bit>

namespace Marrowvale {

bool IsBlank(std::string_view text) {
    static constexpr std::string_view kBlanks[] = {" ", "\t", "\n", "\v", "\f", "\r", "\u00A0", "\u3000"};
    while (!text.empty()) {
        const auto* blank = std::find_if(std::begin(kBlanks), std::end(kBlanks),
                                         [&](std::string_view kind) { return text.starts_with(kind); });
        if (blank == std::end(kBlanks)) return false;
        text.remove_prefix(blank->size());
    }
    return true;
}

std::string_view FirstCharacters(std::string_view text, std::size_t most) {
    // A character is a byte whose top bits count the bytes of its sequence, and as many that start with 10.
    constexpr int kLongestSequence = 4;
    const auto goes_on = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    std::size_t end = 0;
    for (std::size_t count = 0; count < most && end < text.size(); ++count) {
        const int length = std::countl_one(static_cast<unsigned char>(text[end++]));
        for (int rest = 1;
             rest < std::min(length, kLongestSequence) && end < text.size() && goes_on(text[end]); ++rest) {
            ++end;
        }
    }
    return text.substr(0, end);
}

std::string Elide(std::string_view text, std::size_t most) {
    if (most == 0) return {};
    const std::string_view kept = FirstCharacters(text, most);
    if (kept.size() == text.size()) return std::string(kept);
    return std::string(FirstCharacters(kept, most - 1)) + "…";
}

}  // namespace Marrowvale
