#include <fmt/core.h>

#include <exception>
#include <optional>
#include <unordered_map>

#include "platform/base/reset.h"
#include "platform/base/stop_request.h"
#include "platform/resource/classes.h"
#include "platform/resource/fields.h"
#include "platform/resource/inheritance.h"
#include "platform/resource/resources.h"

namespace Marrowvale {

/// Owns the definitions. All are made before any is read, so they may refer to each other freely.
class DefinitionStore {
public:
    struct Entry {
        std::string path;
        const Node* class_block;
        const Node* node;
        std::unique_ptr<Definition> definition;  // null for a mere base
    };

    void Load(bool provided_only) {
        if (!provided_only) Resources::ParseAhead(Resources::kDefinitionFolder);
        std::size_t written = 0;
        for (const std::string& file : Resources::List(Resources::kDefinitionFolder, ".yaml")) {
            const std::string path = fmt::format("{}/{}.yaml", Resources::kDefinitionFolder, file);
            if (provided_only && !Resources::IsProvided(path)) continue;
            const Node& document = Resources::Document(path);
            written += document.Count();
            for (const Node& block : document.AsMap()) {
                for (const Node& node : block.AsMap()) Add(path, block, node);
            }
        }
        std::unordered_map<const Node*, const Entry*> entry_of;
        for (const Entry& entry : entries) entry_of.emplace(entry.node, &entry);
        Inheritance inheritance(
            [&](const Node& heir, const Node& name) { return FindBase(*entry_of.at(&heir), name); }, written);
        for (const Entry& entry : entries) {
            StopRequest::Honour();
            // A mere base is merged too, so that one that leads back to itself is refused though unused.
            const Node& merged = inheritance.Of(*entry.node);
            if (entry.definition) Fields::Load(merged, *entry.definition);
        }
        for (const Entry& entry : entries) {
            if (entry.definition) entry.definition->OnLoad();
        }
    }

    /// Those that answer to "name" or "Class:name".
    std::vector<const Entry*> Named(std::string_view name) const {
        const std::size_t colon = name.find(':');
        const bool any_class = colon == std::string_view::npos;
        std::vector<const Entry*> found;
        for (auto [it, end] = by_name.equal_range(any_class ? name : name.substr(colon + 1)); it != end;
             ++it) {
            const Entry& entry = entries[it->second];
            if (any_class || entry.class_block->Key() == name.substr(0, colon)) found.push_back(&entry);
        }
        return found;
    }

    std::vector<Entry> entries;

private:
    void Add(const std::string& path, const Node& block, const Node& node) {
        const ClassInfo* info = Classes::Find(block.Key());
        if (!info || info->is_component || !info->make) {
            block.Fail(fmt::format("expected a class of definitions, found '{}'", Node::Quote(block.Key())));
        }
        for (const Entry* earlier : Named(block.Key() + ":" + node.Key())) {
            node.Fail(fmt::format("'{}' is already defined at {}", Node::Quote(node.Key()),
                                  earlier->node->Where()));
        }
        by_name.emplace(node.Key(), entries.size());
        Entry& entry = entries.emplace_back(Entry{path, &block, &node});
        if (node.Key().starts_with('_')) return;
        entry.definition.reset(static_cast<Definition*>(info->make().release()));
        entry.definition->asset_name = node.Key();
    }

    /// A base of the heir's own class comes first.
    const Node* FindBase(const Entry& heir, const Node& name) const {
        std::vector<const Entry*> found = Named(heir.class_block->Key() + ":" + name.AsString());
        if (found.empty()) found = Named(name.AsString());
        if (found.size() > 1) name.Expected("'Class:name', since several classes have that name");
        return found.empty() ? nullptr : found.front()->node;
    }

    std::multimap<std::string_view, std::size_t> by_name;
};

namespace {

std::optional<DefinitionStore> store;
bool shipped_hidden = false;
// A mistake is given again to whoever asks next, rather than found again by reading everything anew, until
// the content changes.
std::exception_ptr mistake;
std::size_t mistake_revision = 0;

// Play changes some definitions in place, so they are read anew.
const ResetHook reset([] {
    store.reset();
    shipped_hidden = false;
    mistake = nullptr;
});

const DefinitionStore& Loaded() {
    if (store) return *store;
    if (mistake && mistake_revision == Resources::Revision()) std::rethrow_exception(mistake);
    try {
        store.emplace().Load(shipped_hidden);
    } catch (const ContentError&) {
        store.reset();
        mistake = std::current_exception();
        mistake_revision = Resources::Revision();
        throw;
    } catch (...) {
        store.reset();  // given up half way, as when the game is to end; the next look-up reads anew
        throw;
    }
    return *store;
}

}  // namespace

std::vector<Definition*> Resources::Definitions(std::string_view folder) {
    const std::string prefix = fmt::format("{}/", folder);
    std::vector<Definition*> found;
    for (const auto& entry : Loaded().entries) {
        if (entry.definition && entry.path.starts_with(prefix)) found.push_back(entry.definition.get());
    }
    return found;
}

std::vector<Definition*> Resources::DefinitionsNamed(std::string_view name) {
    std::vector<Definition*> found;
    for (const auto* entry : Loaded().Named(name)) {
        if (entry->definition) found.push_back(entry->definition.get());
    }
    return found;
}

void Resources::HideShippedDefinitions() {
    shipped_hidden = true;
    mistake = nullptr;
}

}  // namespace Marrowvale
