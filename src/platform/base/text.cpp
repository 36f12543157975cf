#include "platform/base/text.h"

#include <algorithm>
#include <bit>

namespace Marrowvale {
namespace {

constexpr int kLongestSequence = 4;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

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
    std::size_t end = 0;
    for (std::size_t count = 0; count < most && end < text.size(); ++count) {
        const int length = std::countl_one(static_cast<unsigned char>(text[end]));
        ++end;
        if (length < 2 || length > kLongestSequence) continue;
        for (int i = 1; i < length && end < text.size() && IsContinuation(text[end]); ++i) ++end;
    }
    return text.substr(0, end);
}

std::string_view FirstBytes(std::string_view text, std::size_t most) {
    if (text.size() <= most) return text;
    // A cut before a continuation would split its character, unless that is no character at all.
    std::size_t end = most;
    for (int back = 1; back < kLongestSequence && end > 0 && IsContinuation(text[end]); ++back) --end;
    if (IsContinuation(text[end])) return text.substr(0, most);
    return text.substr(0, end);
}

std::string Elide(std::string_view text, std::size_t most) {
    if (most == 0) return {};
    const std::string_view kept = FirstCharacters(text, most);
    if (kept.size() == text.size()) return std::string(kept);
    return std::string(FirstCharacters(kept, most - 1)) + "…";
}

}  // namespace Marrowvale
