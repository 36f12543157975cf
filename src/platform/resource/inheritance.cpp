#include "platform/resource/inheritance.h"

#include <algorithm>

namespace Marrowvale {

namespace {

Node Resolve(const Node& entry, const std::function<const Node*(const Node&)>& find,
             std::vector<const Node*> heirs) {
    const Node* bases = entry.IsMap() ? entry.Find("extends") : nullptr;
    if (!bases) return entry;
    heirs.push_back(&entry);
    Node merged;
    for (const Node& name : OneOrMany(*bases)) {
        const Node* base = find(name);
        if (!base) name.Expected("the name of another entry");
        if (std::ranges::count(heirs, base) > 0)
            name.Expected("a base that does not extend this entry in turn");
        merged.Merge(Resolve(*base, find, heirs));
    }
    merged.Merge(entry);
    merged.Erase("extends");
    return merged;
}

}  // namespace

std::span<const Node> OneOrMany(const Node& node) {
    return node.IsList() ? node.AsList() : std::span(&node, 1);
}

Node Inherit(const Node& entry, const std::function<const Node*(const Node& name)>& find) {
    return Resolve(entry, find, {});
}

}  // namespace Marrowvale
