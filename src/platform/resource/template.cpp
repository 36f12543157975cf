#include "platform/resource/template.h"

#include <fmt/core.h>

#include "platform/base/reset.h"
#include "platform/resource/inheritance.h"
#include "platform/resource/object_builder.h"
#include "platform/resource/resources.h"

namespace Marrowvale {

namespace {

constexpr int kMostCopies = 1000;
constexpr int kLongestChainOfValues = 32;

std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
std::vector<std::string> provided_names;
std::map<std::string, std::function<void(const Node&, Node&)>, std::less<>> shorthands;

const ResetHook reset([] {
    for (const std::string& name : std::exchange(provided_names, {})) templates.erase(name);
});

/// The `with` values in force at one object, and those around it.
struct Scope {
    const Node* values;
    const Scope* outer;
};

void Substitute(Node& node, const Scope* scope, const Node* defining = nullptr, int depth = 0);

/// A value may name its neighbours. Its own name means the value further out, which passes that one on.
Node ValueOf(std::string_view name, const Node& user, const Scope* scope, const Node* defining, int depth) {
    if (depth > kLongestChainOfValues) user.Fail(fmt::format("'${}' is defined by itself", name));
    for (; scope; scope = scope->outer) {
        const Node* found = scope->values->Find(name);
        if (!found || found == defining) continue;
        Node value = *found;
        Substitute(value, scope, found, depth + 1);
        return value;
    }
    user.Fail(fmt::format("expected a 'with' that gives '{}'", name));
}

void Substitute(Node& node, const Scope* scope, const Node* defining, int depth) {
    for (Node& entry : node.Entries()) Substitute(entry, scope, defining, depth);
    if (!node.IsScalar() || node.AsString().find('$') == std::string::npos) return;

    std::string text = node.AsString();
    if (!node.IsQuoted() && text.starts_with('$') && !text.starts_with("${")) {
        node.Replace(ValueOf(text.substr(1), node, scope, defining, depth));
        return;
    }
    for (std::size_t open = 0; (open = text.find("${", open)) != std::string::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos) node.Expected("a '}' after '${'");
        const Node value = ValueOf(text.substr(open + 2, close - open - 2), node, scope, defining, depth);
        text.replace(open, close - open + 1, value.AsString());
        open += value.AsString().size();
    }
    node.Replace(node.MakeScalar(std::move(text)));
}

Node Finish(const Node& object, const Scope* outer, int most_copies = kMostCopies);

/// Counts within counts multiply, and share one limit.
void AddFinished(Node& children, const Node& child, const Scope* scope, int most_copies) {
    const Node* written_count = child.Find("count");
    if (!written_count) {
        children.Set(child.Key(), Finish(child, scope, most_copies));
        return;
    }
    Node count = *written_count;
    Substitute(count, scope);
    if (count.AsInt() < 0 || count.AsInt() > most_copies)
        count.Expected(fmt::format("0 to {} copies", most_copies));
    for (int index = 0; index < count.AsInt(); ++index) {
        Node values;
        values.Set("index", count.MakeScalar(std::to_string(index)));
        const Scope numbered{&values, scope};
        children.Set(child.Key() + std::to_string(index),
                     Finish(child, &numbered, most_copies / count.AsInt()));
    }
}

/// Works in `with`, `count` and `none`, once inheritance has had its say.
Node Finish(const Node& object, const Scope* outer, int most_copies) {
    const Scope own{object.Find("with"), outer};
    const Scope* scope = own.values ? &own : outer;
    Node finished = object.MakeMap();
    for (const Node& entry : object.AsMap()) {
        if (entry.Key() == "with" || entry.Key() == "count") continue;
        if (entry.Key() == "children" && !entry.IsNone()) {
            Node children = entry.MakeMap();
            for (const Node& child : entry.AsMap()) {
                if (!child.IsNone()) AddFinished(children, child, scope, most_copies);
            }
            children.Entries().shrink_to_fit();
            finished.Set("children", std::move(children));
            continue;
        }
        Node value = entry;
        Substitute(value, scope);
        if (!value.IsNone()) finished.Set(entry.Key(), std::move(value));
    }
    finished.Entries().shrink_to_fit();
    return finished;
}

/// Shorthands take effect where they stand, so that components keep the order they were written in.
Node ExpandShorthands(const Node& object) {
    Node expanded = object.MakeMap();
    for (const Node& entry : object.AsMap()) {
        if (const auto shorthand = shorthands.find(entry.Key()); shorthand != shorthands.end()) {
            shorthand->second(entry, expanded);
        } else {
            Node single = object.MakeMap();
            single.Set(entry.Key(), entry);
            expanded.Merge(single);
        }
    }
    return expanded;
}

}  // namespace

/// Works `extends` and the shorthands into a template.
class TemplateResolver {
public:
    static const Node& Inherited(Template& source) {
        if (source.inherited) return *source.inherited;
        source.resolving = true;
        try {
            source.inherited = Resolve(Resources::Document(source.path));
        } catch (const ContentError&) {
            source.resolving = false;
            throw;
        }
        source.resolving = false;
        return *source.inherited;
    }

private:
    static Node Resolve(const Node& written) {
        if (written.IsNone()) return written;
        Node own = ExpandShorthands(written);
        for (Node& entry : own.Entries()) {
            if (entry.Key() != "children" || !entry.IsMap()) continue;
            for (Node& child : entry.Entries()) child.Replace(Resolve(child));
        }
        const Node* bases = own.Find("extends");
        if (!bases) return own;

        Node merged;
        for (const Node& name : OneOrMany(*bases)) {
            Template* base = Template::Find(name.AsString());
            if (!base) name.Expected("the name of a template");
            if (base->resolving) name.Expected("a template that does not contain or extend this one in turn");
            base->is_base = true;
            merged.Merge(Inherited(*base));
        }
        merged.Merge(own);
        merged.Erase("extends");
        return merged;
    }
};

Template* Template::Find(std::string_view name) {
    if (const auto known = templates.find(name); known != templates.end()) return known->second.get();
    for (std::string path : {fmt::format("templates/{}.yaml", name), fmt::format("{}.yaml", name)}) {
        if (!Resources::Exists(path)) continue;
        if (Resources::IsProvided(path)) provided_names.emplace_back(name);
        return templates.emplace(name, std::make_unique<Template>(std::string(name), std::move(path)))
            .first->second.get();
    }
    return nullptr;
}

Template& Template::Get(std::string_view name) {
    Template* found = Find(name);
    if (!found) throw ContentError(fmt::format("data: expected a template '{}'", name));
    return *found;
}

std::vector<Template*> Template::All() {
    std::vector<Template*> all;
    for (const std::string& name : Resources::List("templates", ".yaml")) all.push_back(Find(name));
    for (const char* folder : {"ui", "Events", "scenes"}) {
        for (const std::string& name : Resources::List(folder, ".yaml"))
            all.push_back(Find(fmt::format("{}/{}", folder, name)));
    }
    return all;
}

void Template::AddShorthand(std::string key, std::string component, std::string field) {
    shorthands[std::move(key)] = [component = std::move(component), field = std::move(field)](
                                     const Node& value, Node& object) {
        Node longhand = object.MakeMap();
        longhand.Set(component, value.MakeMap()).Set(field, value);
        object.Merge(longhand);
    };
}

void Template::AddShorthand(std::string key, void (*expand)(const Node& value, Node& object)) {
    shorthands[std::move(key)] = expand;
}

Template::Template(std::string name, std::string path) : Asset(std::move(name)), path(std::move(path)) {}

const Node& Template::Blueprint() {
    if (blueprint) return *blueprint;
    Node root = Finish(TemplateResolver::Inherited(*this), nullptr);
    if (!root.Find("name")) root.Set("name", root.MakeScalar(AssetName().substr(AssetName().rfind('/') + 1)));
    // The half-made trees outweigh the blueprints, and are quickly made again from the documents.
    for (const auto& [name, each] : templates) each->inherited.reset();
    return blueprint.emplace(std::move(root));
}

void Template::CheckInheritance() {
    TemplateResolver::Inherited(*this);
}

Transform Template::Local() {
    if (!local) Preload();
    return *local;
}

void Template::Preload() {
    local = ObjectBuilder::Build(Blueprint())->Local();
}

}  // namespace Marrowvale
