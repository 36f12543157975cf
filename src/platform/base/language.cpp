/*
 * Holds one language code for the whole process, which is looked up anew for each text, so a
 * change shows from the next lookup on.
 */
#include "platform/base/language.h"

#include <cstdlib>

#include "platform/base/reset.h"

namespace Marrowvale {

namespace {

std::string current_code = "en";

const ResetHook reset([] { Language::SetCode("en"); });

}  // namespace

const std::string& Language::Code() {
    return current_code;
}

void Language::SetCode(std::string_view code) {
    current_code = code;
}

bool Language::IsChinese() {
    return current_code == std::string_view("zh");
}

std::string Language::SystemCode() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        // The first variable that is not empty decides alone: LANGUAGE=en with LANG=zh_CN gives
        // "en".
        if (locale && *locale) return std::string_view(locale).starts_with("zh") ? "zh" : "en";
    }
    return "en";
}

std::string Localize(std::string_view en, std::string_view zh) {
    return std::string(Language::IsChinese() ? zh : en);
}

}  // namespace Marrowvale
