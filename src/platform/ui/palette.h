#pragma once

#include <optional>
#include <string_view>

#include "platform/math/color.h"

namespace Marrowvale {

class Fields;

/// The interface's named colours, from `data/palette.yaml`.
namespace Palette {

/// Takes a name, "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> Find(std::string_view name);
/// Throws a `ContentError` when there is none.
Color Get(std::string_view name);
/// Describes a colour field that also takes the palette's names.
void Field(Fields& fields, std::string_view name, Color& color);

}  // namespace Palette
}  // namespace Marrowvale
