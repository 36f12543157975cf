#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The interface's share of the content check. Each problem is a line that starts with "file:line".
namespace Marrowvale::UiCheck {

/// What the rasteriser would silently leave out of this picture or get wrong.
std::vector<std::string> SvgProblems(std::string_view svg, std::string_view file);
/// Those of every sprite, and every `{en, zh}` text in content that has a glyph or an icon missing.
std::vector<std::string> AllProblems();

}  // namespace Marrowvale::UiCheck
