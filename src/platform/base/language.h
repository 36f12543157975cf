#pragma once

#include <string>
#include <string_view>

namespace Marrowvale {

namespace Language {

/// "en" or "zh".
const std::string& Code();
void SetCode(std::string_view code);
bool IsChinese();
/// The code that the user's locale asks for.
std::string SystemCode();

}  // namespace Language

/// The one of two fixed texts that suits the current language.
std::string Localize(std::string_view en, std::string_view zh);

/// A text in both languages; `{en: ..., zh: ...}` in content.
struct LocalText {
    std::string en;
    std::string zh;

    const std::string& Get() const { return Language::IsChinese() ? zh : en; }
};

}  // namespace Marrowvale
