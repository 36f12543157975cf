/*
 * Converts between UTF-8 bytes and code points. Decode calls Take until no bytes are left, so
 * malformed input yields replacement characters instead of stopping the conversion.
 */
#include "platform/ui/utf8.h"

#include <bit>

namespace Marrowvale::Utf8 {

// The text must not be empty. At least one byte is consumed on each call, which is what ends the
// loop in Decode.
char32_t Take(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence is left in place, so the next call reads it as a new
        // lead.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::u32string Decode(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += Take(text);
    return decoded;
}

std::string Encode(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // For 0x20AC two bytes follow: the marker's low byte is 0xE0, and with the top bits 0x2
        // the lead becomes 0xE2.
        const unsigned marker = following == 0 ? 0 : 0xFF80u >> following;
        encoded += static_cast<char>(marker | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i)
            encoded += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return encoded;
}

}  // namespace Marrowvale::Utf8
