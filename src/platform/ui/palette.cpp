/*
 * Resolves colour names and hex codes; Get and Field both go through Find, which takes a leading
 * '#' as the sign of a literal code and looks up anything else in the palette document.
 */
#include "platform/ui/palette.h"

#include <charconv>

#include "platform/resource/fields.h"
#include "platform/resource/resources.h"

namespace Marrowvale::Palette {
namespace {

constexpr std::string_view kFile = "palette.yaml";

std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so only a full read reaches the
    // end.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into FF0000 and 80, an alpha of 128 / 255.
    return text.size() == 7 ? Color::Hex(value)
                            : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

}  // namespace

std::optional<Color> Find(std::string_view name) {
    if (name.starts_with('#')) return ParseHex(name);
    const Node* entry = Resources::Document(kFile).Find(name);
    if (!entry) return std::nullopt;
    // An entry must be a hex code itself; it cannot name another entry.
    const std::optional<Color> color = ParseHex(entry->AsString());
    if (!color) entry->Expected("\"#RRGGBB\" or \"#RRGGBBAA\"");
    return color;
}

Color Get(std::string_view name) {
    const std::optional<Color> color = Find(name);
    if (!color) Resources::Document(kFile).Fail("there is no colour " + std::string(name));
    return *color;
}

void Field(Fields& fields, std::string_view name, Color& color) {
    const Node* node = fields.Take(name);
    if (!node) return;
    if (node->IsList()) return fields.Read(*node, color);
    // An explicit none means fully transparent.
    const std::optional<Color> found = node->IsNone() ? Color::Black().WithAlpha(0) : Find(node->AsString());
    if (!found) node->Expected("a colour of palette.yaml, \"#RRGGBB\" or \"#RRGGBBAA\"");
    color = *found;
}

}  // namespace Marrowvale::Palette
