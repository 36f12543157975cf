/*
 * Turns the entries of one content map into typed values and refuses what does not fit. `Load`
 * runs a type's `Describe` over the map; `Take` finds each entry and flags it in `taken`, and the
 * overload for the member's type converts it. An entry still unflagged afterwards is an error, and
 * `Describe` then runs again without a source, only to collect names for the message.
 */
#include "platform/resource/fields.h"

#include <fmt/format.h>

#include <charconv>

namespace Marrowvale {

namespace {

template <std::size_t Count>
std::array<float, Count> ReadNumbers(const Node& node) {
    // The size is settled before the copy, since `transform` writes into the array without
    // checking its bounds.
    if (!node.IsList() || node.AsList().size() != Count)
        node.Expected(fmt::format("a list of {} numbers", Count));
    std::array<float, Count> numbers{};
    std::ranges::transform(node.AsList(), numbers.begin(), &Node::AsFloat);
    return numbers;
}

}  // namespace

Fields::Fields(const Node& node, SceneObject* owner)
    : source(&node), owner(owner), taken(node.AsMap().size()) {}

const Node* Fields::Take(std::string_view name) {
    if (listing) listed.append(listed.empty() ? "" : ", ").append(name);
    const Node* node = source ? source->Find(name) : nullptr;
    // Entries lie side by side in one vector, so the pointer difference is the entry's position,
    // and `taken` has one flag for each position.
    if (node) taken[node - source->AsMap().data()] = true;
    return node;
}

void Fields::Text(std::string_view name, std::string& base, std::vector<std::string>& options) {
    const Node* node = Take(name);
    if (!node) return;
    LocalText text;
    Read(*node, text);
    base = std::move(text.en);
    options = {std::move(text.zh)};
}

void Fields::Check(bool holds, std::string_view name, std::string_view expected) const {
    // Without a source nothing was read, so the values prove nothing and the check passes.
    if (holds || !source) return;
    if (const Node* node = source->Find(name)) node->Expected(expected);
    source->Fail(fmt::format("expected {} for '{}'", expected, name));
}

// Gives the first in written order. Only `Take` sets a flag; asking `Has` alone leaves an entry
// unknown.
const Node* Fields::FirstUnknown() const {
    const auto untaken = std::find(taken.begin(), taken.end(), false);
    return untaken == taken.end() ? nullptr : &source->AsMap()[untaken - taken.begin()];
}

// Must be called on the instance that ran `Describe` with `listing` set, since `listed` is empty
// on any other.
void Fields::FailUnknown(const Node& entry) const {
    entry.Fail(fmt::format("unknown field '{}'; expected one of: {}", Node::Quote(entry.Key()), listed));
}

void Fields::ReadStandard(const Node& node, bool& value) {
    value = node.AsBool();
}
void Fields::ReadStandard(const Node& node, int& value) {
    value = node.AsInt();
}
void Fields::ReadStandard(const Node& node, float& value) {
    value = node.AsFloat();
}
void Fields::ReadStandard(const Node& node, std::string& value) {
    value = node.AsString();
}

void Fields::ReadStandard(const Node& node, Vector2& value) {
    const auto [x, y] = ReadNumbers<2>(node);
    value = {x, y};
}

void Fields::ReadStandard(const Node& node, Vector3& value) {
    const auto [x, y, z] = ReadNumbers<3>(node);
    value = {x, y, z};
}

void Fields::ReadStandard(const Node& node, Color& value) {
    if (node.IsList()) {
        const auto [r, g, b, a] = ReadNumbers<4>(node);
        value = {r, g, b, a};
        return;
    }
    const std::string& text = node.AsString();
    const char* end = text.data() + text.size();
    const bool has_alpha = text.size() == std::string_view("#RRGGBBAA").size();
    const bool well_formed =
        text.starts_with('#') && (has_alpha || text.size() == std::string_view("#RRGGBB").size());
    std::uint32_t bits = 0;
    if (!well_formed || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        node.Expected("a colour like \"#D9B77E\"");
    // "#D9B77E80" gives bits 0xD9B77E80: the shift leaves 0xD9B77E, and the low byte 0x80 becomes
    // 128 / 255, about 0.5.
    value = has_alpha ? Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255) : Color::Hex(bits);
}

void Fields::ReadStandard(const Node& node, LocalText& value) {
    if (!node.IsMap()) node.Expected("a text in both languages, {en: ..., zh: ...}");
    node.AllowOnly({"en", "zh"});
    value = {node.Require("en").AsString(), node.Require("zh").AsString()};
    // Both texts may be empty, but not just one.
    if (value.en.empty() != value.zh.empty()) node.Fail("expected the text in both languages");
}

void Fields::ReadStandard(const Node& node, LayerMask& value) {
    // Starts from an empty mask, so the list replaces a default rather than adding to it.
    value = {};
    for (const Node& name : node.AsList())
        value = value | LayerMask::Of(static_cast<Layer>(ReadEnum(name, kEnumNames<Layer>)));
}

int Fields::ReadEnum(const Node& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.AsString());
    // A member's value is its position in `names`, and an empty name marks a gap. With {"A", "",
    // "C"}, "C" gives 2, while an empty text is refused although `find` meets the gap.
    if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
    std::vector<std::string_view> members;
    std::ranges::remove_copy(names, std::back_inserter(members), std::string_view{});
    node.Expected(fmt::format("one of {}", fmt::join(members, ", ")));
}

}  // namespace Marrowvale
