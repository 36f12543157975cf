#pragma once

#include <string>
#include <string_view>

/// The codes by which a message shows what the story remembers: `[i:id]` a custom integer, `[f:id]` a float,
/// `[s:id]` a string and `[t:id]` the title of a named target.
namespace Marrowvale::EventTool {

std::string ReplaceCodes(std::string_view txt);
/// Empty for any other letter, and for what is no code.
std::string GetCodeValue(std::string_view code);

}  // namespace Marrowvale::EventTool
