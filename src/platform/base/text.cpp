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

}  // namespace Marrowvale
