#include "platform/base/text.h"

#include <algorithm>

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

std::string_view CutText(std::string_view text, std::size_t most) {
    // A byte that goes on with a character has 10 as its top two bits.
    constexpr unsigned char kTopBits = 0xC0;
    constexpr unsigned char kGoesOn = 0x80;
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < most; ++characters) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & kTopBits) == kGoesOn) ++end;
    }
    return text.substr(0, end);
}

std::string Elide(std::string_view text, std::size_t most) {
    if (most == 0) return {};
    const std::string_view kept = CutText(text, most);
    if (kept.size() == text.size()) return std::string(kept);
    return std::string(CutText(kept, most - 1)) + "…";
}

}  // namespace Marrowvale
