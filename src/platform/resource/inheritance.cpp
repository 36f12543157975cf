/*
 * Works out what an entry looks like once all it extends is laid beneath it. `Of` walks the bases
 * depth first with `path` as its own stack: an entry waits there until its bases are finished,
 * then is merged and noted in `merged`, where later requests find it. Results live in `made`, a
 * deque, because adding to its end leaves references to earlier ones valid.
 */
#include "platform/resource/inheritance.h"

#include <fmt/core.h>

#include "platform/base/stop_request.h"

namespace Marrowvale {

namespace {

const Node* Bases(const Node& entry) {
    return entry.IsMap() ? entry.Find("extends") : nullptr;
}

}  // namespace

// The span refers to `node` or its entries, so it must not outlive them.
std::span<const Node> OneOrMany(const Node& node) {
    return node.IsList() ? node.AsList() : std::span(&node, 1);
}

const Node& Inheritance::Of(const Node& entry) {
    if (const auto known = merged.find(&entry); known != merged.end() && known->second) return *known->second;
    std::vector<Step> path;
    // Starts the entry, or finishes it at once when it extends nothing.
    const auto begin = [&](const Node& node) {
        if (const Node* bases = Bases(node)) {
            merged[&node] = nullptr;
            path.push_back({&node, OneOrMany(*bases), {}});
        } else {
            merged[&node] = &node;
        }
    };
    try {
        begin(entry);
        while (!path.empty()) {
            StopRequest::Honour();
            Step& step = path.back();
            if (step.bases.size() < step.names.size()) {
                const Node& name = step.names[step.bases.size()];
                const Node* base = find(*step.entry, name);
                if (!base) name.Expected("the name of another entry");
                step.bases.push_back(base);
                const auto known = merged.find(base);
                if (known == merged.end()) {
                    begin(*base);
                } else if (!known->second) {
                    // A null mark means this base is still waiting on `path`, so the names have
                    // led round in a circle.
                    name.Expected("a base that does not extend this entry in turn");
                }
                // `begin` may have grown `path` and moved its steps, so `step` must not be used
                // again before it is fetched anew.
                continue;
            }
            Node& result = made.emplace_back();
            // Later layers win: with bases [B, C], C overrides B, and the entry overrides both.
            for (const Node* base : step.bases) result.Merge(*merged.at(base));
            result.Merge(*step.entry);
            result.Erase("extends");
            made_count += result.Count();
            // With 1000 nodes written, the limit is 16 * 1000 + 262144 = 278144 nodes, summed over
            // all merged entries.
            if (made_count > most_made) {
                step.entry->Fail(
                    fmt::format("expected bases that add up to less; with them the entries hold over {} "
                                "times what is written",
                                kGrowth));
            }
            merged[step.entry] = &result;
            path.pop_back();
        }
    } catch (...) {
        // What was left half done may be asked for again, and must then fail again.
        for (const Step& step : path) merged.erase(step.entry);
        throw;
    }
    return *merged.at(&entry);
}

}  // namespace Marrowvale
