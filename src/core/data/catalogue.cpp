/*
 * Picks text by language and orders titles for sorted catalogues.
 */
#include "core/data/catalogue.h"

#include <cctype>

#include "platform/base/language.h"

namespace Marrowvale {

const std::string& Localized(const std::string& base, const std::vector<std::string>& options) {
    // The result refers to one of the arguments, so both must outlive it.
    return Language::IsChinese() && !options.empty() ? options.front() : base;
}

bool TitleBefore(std::string_view a, std::string_view b) {
    // std::tolower is undefined for negative values, hence the unsigned letter.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
}

}  // namespace Marrowvale
