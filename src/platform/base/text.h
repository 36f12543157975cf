#pragma once

#include <string_view>

namespace Marrowvale {

/// Empty, or nothing but white space, the wide and no-break kinds included.
bool IsBlank(std::string_view text);

/// With `std::equal_to<>`, lets a hash map of strings be searched by a view.
struct StringHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

}  // namespace Marrowvale
