#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Marrowvale {

/// Empty, or nothing but white space, the wide and no-break kinds included.
bool IsBlank(std::string_view text);

/// The start of `text` that holds at most `most` characters of UTF-8. A byte that starts no character, or a
/// sequence cut short, counts as one, so that the cost of the walk is bounded by `most` whatever the bytes.
std::string_view FirstCharacters(std::string_view text, std::size_t most);
/// The start of `text` of at most `most` bytes, ending where a character ends.
std::string_view FirstBytes(std::string_view text, std::size_t most);
/// As `FirstCharacters`, but a text that was cut ends in an ellipsis, which counts among the characters.
std::string Elide(std::string_view text, std::size_t most);

/// With `std::equal_to<>`, lets a hash map of strings be searched by a view.
struct StringHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace Marrowvale
