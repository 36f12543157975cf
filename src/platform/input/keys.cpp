#include "platform/input/keys.h"

#include <cctype>
#include <string>

#include "platform/base/enum_names.h"

namespace Marrowvale {
namespace {

std::string Folded(std::string_view name) {
    std::string folded;
    for (const unsigned char letter : name) {
        if (letter != ' ') folded += static_cast<char>(std::tolower(letter));
    }
    return folded;
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    const std::string wanted = Folded(name);
    if (wanted.size() == 1 && wanted[0] >= '0' && wanted[0] <= '9') return DigitKey(wanted[0] - '0');
    for (int code = static_cast<int>(Key::A); code < static_cast<int>(Key::Other); ++code) {
        if (Folded(EnumName(static_cast<Key>(code))) == wanted) return static_cast<Key>(code);
    }
    return std::nullopt;
}

}  // namespace Marrowvale
