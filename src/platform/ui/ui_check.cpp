#include "platform/ui/ui_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/resource/resources.h"
#include "platform/ui/font.h"
#include "platform/ui/paragraph.h"
#include "platform/ui/sprite.h"

namespace Marrowvale::UiCheck {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsHexColor(std::string_view value) {
    return value.starts_with('#') && (value.size() == 4 || value.size() == 7) &&
           value.find_first_not_of("0123456789abcdefABCDEF", 1) == value.npos;
}

/// An opening tag.
struct Element {
    /// `tag` is what stands between the angle brackets.
    explicit Element(std::string_view tag) : name(tag.substr(0, tag.find_first_of(" \t\r\n/"))) {
        tag.remove_prefix(name.size());
        for (std::size_t equals = 0; (equals = tag.find('=')) < tag.size() - 1 && !tag.empty();) {
            const std::size_t start = tag.find_first_not_of(kSpace);
            const std::size_t end = tag.find(tag[equals + 1], equals + 2);
            if (end == tag.npos) break;
            attributes[tag.substr(start, equals - start)] = tag.substr(equals + 2, end - equals - 2);
            tag.remove_prefix(end + 1);
        }
    }

    std::string_view Get(std::string_view attribute) const {
        const auto found = attributes.find(attribute);
        return found == attributes.end() ? "" : found->second;
    }

    std::string_view name;
    std::map<std::string_view, std::string_view> attributes;
};

/// Empty when the element is sound. `paints` holds the references to the gradients so far.
std::string ProblemOf(const Element& element, std::set<std::string, std::less<>>& paints) {
    const bool is_gradient = IsOneOf(element.name, {"linearGradient", "radialGradient"});
    if (!is_gradient && !IsOneOf(element.name, {"svg", "g", "defs", "stop", "title", "desc", "path", "rect",
                                                "circle", "ellipse", "line", "polyline", "polygon"}))
        return fmt::format("<{}> is not drawn", element.name);
    if (element.name == "svg" && element.Get("viewBox").empty()) return "expected a viewBox";
    if (is_gradient) paints.insert(fmt::format("url(#{})", element.Get("id")));

    const bool needs_percent = is_gradient && element.Get("gradientUnits") != "userSpaceOnUse";
    for (const auto& [name, value] : element.attributes) {
        if (IsOneOf(name, {"clip-path", "mask", "filter", "class", "style", "href", "paint-order"}))
            return fmt::format("the attribute {} is not supported", name);
        if (IsOneOf(name, {"fill", "stroke", "stop-color"}) && value != "none" && !IsHexColor(value) &&
            !paints.contains(value))
            return fmt::format("expected #RRGGBB, none or a gradient defined earlier, found {}", value);
        if (needs_percent && IsOneOf(name, {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) &&
            value != "0" && !value.ends_with('%'))
            return fmt::format("expected {} in percent, found {}", name, value);
    }
    return {};
}

void CheckText(const Node& text, std::vector<std::string>& problems) {
    Paragraph paragraph;
    std::u32string shown;
    for (const bool bold : {false, true}) {
        paragraph.Shape(text.AsString(), bold, true);
        for (const Paragraph::Character& character : paragraph.Characters()) {
            shown += character.code;
            if (!character.glyph || !character.glyph->IsMissing()) continue;
            problems.push_back(
                fmt::format("{}: the fonts have no U+{:04X}", text.Where(), std::uint32_t{character.code}));
            return;
        }
    }
    if (shown.find(U"<icon=") != shown.npos || shown.find(U"<color=") != shown.npos)
        problems.push_back(text.Where() + ": the markup names an icon or colour that does not exist");
}

/// A single word may be the same in both languages, like the name of a key.
bool IsCopiedEnglish(std::string_view en, std::string_view zh) {
    const auto is_ascii = [](unsigned char byte) { return byte < 0x80; };
    return en == zh && zh.find(' ') != zh.npos && std::all_of(zh.begin(), zh.end(), is_ascii);
}

void CheckTranslated(const Node& map, std::vector<std::string>& problems) {
    const Node* en = map.Find("en");
    const Node* zh = map.Find("zh");
    if (!en && !zh) return;
    if (en && zh && !(en->IsScalar() && zh->IsScalar())) return;
    const bool sound = en && zh && en->AsString().empty() == zh->AsString().empty() &&
                       !IsCopiedEnglish(en->AsString(), zh->AsString());
    if (!sound) problems.push_back(map.Where() + ": expected a text in both English and Chinese");
}

void CheckTexts(const Node& node, std::vector<std::string>& problems) {
    if (node.IsScalar()) {
        if (node.Key() == "en" || node.Key() == "zh") CheckText(node, problems);
        return;
    }
    if (node.IsMap()) CheckTranslated(node, problems);
    for (const Node& entry : node.IsMap() ? node.AsMap() : node.AsList()) CheckTexts(entry, problems);
}

}  // namespace

std::vector<std::string> SvgProblems(std::string_view svg, std::string_view file) {
    std::vector<std::string> problems;
    std::set<std::string, std::less<>> paints;
    for (std::size_t at = svg.find('<'), end = 0; at != svg.npos; at = svg.find('<', end)) {
        const std::string_view rest = svg.substr(at + 1);
        end = svg.find(rest.starts_with("!--") ? "-->" : ">", at);
        if (rest.find_first_of("!?/") == 0) continue;
        const std::string problem = end == svg.npos
                                        ? "a tag is not closed"
                                        : ProblemOf(Element(rest.substr(0, end - at - 1)), paints);
        if (problem.empty()) continue;
        const std::string_view before = svg.substr(0, at);
        problems.push_back(
            fmt::format("{}:{}: {}", file, 1 + std::count(before.begin(), before.end(), '\n'), problem));
    }
    return problems;
}

std::vector<std::string> TextProblems(const Node& document) {
    std::vector<std::string> problems;
    CheckTexts(document, problems);
    return problems;
}

std::vector<std::string> AllProblems() {
    std::vector<std::string> problems;
    const auto guarded = [&](auto check) {
        try {
            check();
        } catch (const ContentError& error) {
            problems.emplace_back(error.what());
        }
    };
    for (const std::string& name : Sprite::List()) {
        const std::string file = "icons/" + name + ".svg";
        for (std::string& problem : SvgProblems(Resources::ReadText(file), file))
            problems.push_back(std::move(problem));
        guarded([&] { Sprite::Find(name)->Preload(); });
    }
    for (const std::string& name : Resources::List("", ".yaml"))
        guarded([&] { CheckTexts(Resources::Document(name + ".yaml"), problems); });
    return problems;
}

}  // namespace Marrowvale::UiCheck
