#include "platform/resource/template.h"

#include <fmt/core.h>

#include <unordered_set>

#include "platform/base/reset.h"
#include "platform/base/stop_request.h"
#include "platform/resource/inheritance.h"
#include "platform/resource/object_builder.h"
#include "platform/resource/resources.h"

namespace Marrowvale {

namespace {

constexpr int kMostCopies = 1000;
constexpr int kLongestChainOfValues = 32;
/// Values that name values, and copies of copies, could make a tree or a text that grows with the power of
/// what is written. What one blueprint makes is held to at least this many entries...
constexpr std::size_t kLeastWork = std::size_t{1} << 20;
/// ... or this many times the entries it is made from.
constexpr std::size_t kGrowth = 16;

std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
std::vector<std::string> provided_names;
std::map<std::string, std::function<void(const Node&, Node&)>, std::less<>> shorthands;
/// The templates whose trees before `with` are kept only until the blueprint that asked for them is made.
std::vector<Template*> half_made;
/// The greatest depth among the templates worked in so far by the one being worked out.
std::size_t reach = 0;
/// A base deeper than this keeps its tree, so that a long chain of bases is not worked out anew for each
/// heir.
constexpr std::size_t kDeepChain = 16;

/// What the blueprint being made may still make, in entries and in bytes of text over 64.
std::size_t work_left = 0;

void Spend(std::size_t work, const Node& where) {
    StopRequest::Honour();
    if (work <= work_left) {
        work_left -= work;
        return;
    }
    where.Fail("expected values and copies that make less; they would make a tree far larger than the file");
}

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
        Spend(found->Count(), user);
        Node value = *found;
        Substitute(value, scope, found, depth + 1);
        return value;
    }
    user.Fail(fmt::format("expected a 'with' that gives '{}'", Node::Quote(name)));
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
        const std::string& part = value.AsString();
        if (text.size() - (close - open + 1) + part.size() > Node::kLongestText) {
            node.Fail(fmt::format("expected a text of at most {} bytes once its values are put in",
                                  Node::kLongestText));
        }
        Spend(part.size() / 64, node);
        text.replace(open, close - open + 1, part);
        open += part.size();
    }
    node.Replace(node.MakeScalar(std::move(text)));
}

Node Finish(const Node& object, const Scope* outer, int most_copies = kMostCopies);

/// Counts within counts multiply, and share one limit.
void AddFinished(MapWriter& children, const Node& child, const Scope* scope, int most_copies) {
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
    MapWriter writer(finished);
    for (const Node& entry : object.AsMap()) {
        if (entry.Key() == "with" || entry.Key() == "count") continue;
        if (entry.Key() == "children" && !entry.IsNone()) {
            Node children = entry.MakeMap();
            MapWriter children_writer(children);
            for (const Node& child : entry.AsMap()) {
                if (!child.IsNone()) AddFinished(children_writer, child, scope, most_copies);
            }
            children.Entries().shrink_to_fit();
            writer.Set("children", std::move(children));
            continue;
        }
        Spend(entry.Count(), entry);
        Node value = entry;
        Substitute(value, scope);
        if (!value.IsNone()) writer.Set(entry.Key(), std::move(value));
    }
    finished.Entries().shrink_to_fit();
    return finished;
}

/// Shorthands take effect where they stand, so that components keep the order they were written in.
Node ExpandShorthands(const Node& object) {
    Node expanded = object.MakeMap();
    MapWriter writer(expanded);
    for (const Node& entry : object.AsMap()) {
        if (const auto shorthand = shorthands.find(entry.Key()); shorthand != shorthands.end()) {
            shorthand->second(entry, expanded);
        } else {
            writer.Merge(entry);
        }
    }
    return expanded;
}

}  // namespace

/// Works `extends` and the shorthands into a template.
class TemplateResolver {
public:
    static void Reset() {
        half_made.clear();
        for (const auto& [name, each] : templates) each->mistake = nullptr;
        for (const std::string& name : std::exchange(provided_names, {})) templates.erase(name);
    }

    /// Works in the bases of `root`, and of all it holds, from the deepest up: no chain of bases, however
    /// long, then takes the recursion deeper than a step.
    static const Node& Worked(Template& root) {
        struct Step {
            Template* source;
            std::vector<Template*> bases;
            std::size_t next = 0;
        };
        std::vector<Step> path;
        std::unordered_set<const Template*> on_path;
        const auto enter = [&](Template& source) {
            if (source.inherited || source.mistake || on_path.contains(&source)) return;
            path.push_back({&source, BasesIn(Resources::Document(source.path))});
            on_path.insert(&source);
        };
        try {
            enter(root);
            while (!path.empty()) {
                StopRequest::Honour();
                Step& step = path.back();
                if (step.next < step.bases.size()) {
                    Template& base = *step.bases[step.next++];
                    enter(base);
                    continue;
                }
                Inherited(*step.source);
                on_path.erase(step.source);
                path.pop_back();
            }
        } catch (const ContentError&) {
            // All that leads to a mistake holds it too, and gives it again without working it out anew.
            for (const Step& step : path) step.source->mistake = std::current_exception();
            throw;
        }
        return Inherited(root);
    }

private:
    static const Node& Inherited(Template& source) {
        if (source.mistake) std::rethrow_exception(source.mistake);
        if (source.inherited) {
            reach = std::max(reach, source.depth);
            return *source.inherited;
        }
        source.resolving = true;
        const std::size_t outer_reach = std::exchange(reach, 0);
        try {
            source.inherited = Resolve(Resources::Document(source.path));
        } catch (...) {
            source.resolving = false;
            reach = outer_reach;
            throw;
        }
        source.resolving = false;
        source.depth = reach + 1;
        reach = std::max(outer_reach, source.depth);
        half_made.push_back(&source);
        return *source.inherited;
    }

    /// The templates that `written` and its children name in their `extends`.
    static std::vector<Template*> BasesIn(const Node& written) {
        std::vector<Template*> found;
        const auto gather = [&](const auto& self, const Node& object) -> void {
            if (!object.IsMap()) return;
            for (const Node& entry : object.AsMap()) {
                if (entry.Key() == "children" && entry.IsMap()) {
                    for (const Node& child : entry.AsMap()) self(self, child);
                } else if (entry.Key() == "extends") {
                    for (const Node& name : OneOrMany(entry)) {
                        Template* base = name.IsScalar() ? Template::Find(name.AsString()) : nullptr;
                        if (base) found.push_back(base);
                    }
                }
            }
        };
        gather(gather, written);
        return found;
    }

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

namespace {

const ResetHook reset(TemplateResolver::Reset);

}  // namespace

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
    if (!found) throw ContentError(fmt::format("data: expected a template '{}'", Node::Quote(name)));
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
    const Node& inherited = TemplateResolver::Worked(*this);
    work_left = std::max(kLeastWork, kGrowth * inherited.Count());
    Node root = Finish(inherited, nullptr);
    if (!root.Find("name")) root.Set("name", root.MakeScalar(AssetName().substr(AssetName().rfind('/') + 1)));
    // The half-made trees outweigh the blueprints, and are quickly made again from the documents, but for
    // those at the end of a long chain of bases.
    for (Template* each : std::exchange(half_made, {})) {
        if (!each->is_base || each->depth <= kDeepChain) each->inherited.reset();
    }
    return blueprint.emplace(std::move(root));
}

void Template::CheckInheritance() {
    TemplateResolver::Worked(*this);
}

Transform Template::Local() {
    if (!local) Preload();
    return *local;
}

void Template::Preload() {
    local = ObjectBuilder::Build(Blueprint())->Local();
}

}  // namespace Marrowvale
