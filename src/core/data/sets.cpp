/*
 * Reads maps of names and quantities into sets, with one template serving items, groups and
 * technologies.
 */
#include "core/data/sets.h"

#include "core/data/item_data.h"
#include "core/data/tech_data.h"
#include "platform/resource/fields.h"

namespace Marrowvale {

namespace {

template <class Set>
void ReadSets(const Node& node, std::vector<Set>& sets, Fields& fields) {
    sets.clear();
    if (node.IsNone()) return;
    for (const Node& entry : node.AsMap()) {
        if (entry.IsNone()) continue;  // drops an inherited entry
        // Binds by position, so a Set must hold its definition first and its quantity second.
        auto& [definition, quantity] = sets.emplace_back();
        fields.Read(entry.MakeScalar(entry.Key()), definition);
        quantity = entry.AsInt();
        if (quantity < 0) entry.Expected("a quantity of 0 or more");
    }
}

}  // namespace

void ReadValue(const Node& node, ItemSet& set, Fields& fields) {
    std::vector<ItemSet> sets;
    ReadSets(node, sets, fields);
    // Counts what is left after entries without a value are dropped, so a map of two keys passes
    // if one of them has no value.
    if (sets.size() != 1) node.Expected("one item with its quantity");
    set = sets.front();
}

void ReadValue(const Node& node, std::vector<ItemSet>& sets, Fields& fields) {
    ReadSets(node, sets, fields);
}
void ReadValue(const Node& node, std::vector<GroupSet>& sets, Fields& fields) {
    ReadSets(node, sets, fields);
}
void ReadValue(const Node& node, std::vector<TechSet>& sets, Fields& fields) {
    ReadSets(node, sets, fields);
}

}  // namespace Marrowvale
