#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Marrowvale {
class Node;
}

/// The interface's share of the content check. Each problem is a line that starts with "file:line".
namespace Marrowvale::UiCheck {

/// What the rasteriser would silently leave out of this picture or get wrong.
std::vector<std::string> SvgProblems(std::string_view svg, std::string_view file);
/// The `{en, zh}` texts of a document that lack a language, a glyph or an icon.
std::vector<std::string> TextProblems(const Node& document);
/// Those of every sprite and every document.
std::vector<std::string> AllProblems();

}  // namespace Marrowvale::UiCheck
