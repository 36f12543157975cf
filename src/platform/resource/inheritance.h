#pragma once

#include <deque>
#include <functional>
#include <span>
#include <unordered_map>

#include "platform/resource/node.h"

namespace Marrowvale {

/// The entries of a list, or the node itself: for wherever content may give one value or several.
std::span<const Node> OneOrMany(const Node& node);

/// Lays entries over all that they `extend`. Each entry is worked out once and kept, so that many heirs of
/// one base, or a long chain of bases, take time in proportion to what is written; and the chain is walked
/// without recursion, so that no length of it runs out of stack. What it makes is bounded by what is
/// written, since bases that each add to the one before would otherwise make the square of it.
class Inheritance {
public:
    /// Gives the entry that `name`, written in the `extends` of `heir`, stands for, or null.
    using Find = std::function<const Node*(const Node& heir, const Node& name)>;

    /// `written` counts the nodes of all the entries that may be asked for.
    Inheritance(Find find, std::size_t written)
        : find(std::move(find)), most_made(kGrowth * written + kLeeway) {}
    Inheritance(const Inheritance&) = delete;
    Inheritance& operator=(const Inheritance&) = delete;

    /// `entry` laid over its bases; the entry itself when it extends nothing. Valid while this lives. Throws
    /// on a base that is missing or that leads back to the entry.
    const Node& Of(const Node& entry);

    /// How many times what is written the merged entries may hold, beyond a leeway for small content.
    static constexpr std::size_t kGrowth = 16;
    static constexpr std::size_t kLeeway = std::size_t{1} << 18;

private:
    struct Step {
        const Node* entry;
        std::span<const Node> names;
        std::vector<const Node*> bases;  // those of `names` found so far
    };

    /// Null while the entry is being worked out.
    std::unordered_map<const Node*, const Node*> merged;
    std::deque<Node> made;
    Find find;
    std::size_t most_made;
    std::size_t made_count = 0;
};

}  // namespace Marrowvale
